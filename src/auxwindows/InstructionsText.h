#pragma once

#include <QString>

namespace auxwindows {

// The support page of the tablet app, opened by the instructions window's "Website Support".
inline const QString kSupportPageAddress = QStringLiteral("https://www.example.com/ipad2/mqp6/");

// The directions the instructions window shows and reads aloud: 13 paragraphs, every second one
// empty, joined by single carriage returns.
QString instructionsText();

}  // namespace auxwindows
