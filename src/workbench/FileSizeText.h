#pragma once

#include <QString>
#include <QtGlobal>

namespace workbench {

// A file's size as the workbench shows it: whole kilobytes of 1000 bytes, cut toward zero,
// then " KB" ("1 KB" for 1999 bytes).
QString fileSizeText(quint64 bytes);

}  // namespace workbench
