#pragma once

#include <QMap>
#include <QString>

namespace bench {

// The measurements on the program's real windows, started as the program starts (application
// object, menu bar, main window) on Qt's offscreen platform, in the application folder given,
// with every message box going to the scripted services. Each throws when a box was shown.

// Times Timer1_Action of the main window: the whole conversion.
QMap<QString, QString> convertInWindow(int& argc, char** argv, const QString& applicationFolder);

// Times ReloadData of the workbench and reports the counts, lists and size it then shows.
QMap<QString, QString> refreshInWindow(int& argc, char** argv, const QString& applicationFolder);

// Times "Copy All Data" of the workbench (answered Yes) from a 6.0 bank into an empty tablet bank:
// the copy with its EraseData, without the ReloadData and GetSize the handler ends with, which are
// timed apart and taken off; the whole handler's time is reported too.
QMap<QString, QString> copyAllInWindow(int& argc, char** argv, const QString& applicationFolder);

}  // namespace bench
