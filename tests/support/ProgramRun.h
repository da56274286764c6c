#pragma once

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

namespace testing_support {

// How one of our command-line programs ended: what it said on each stream and its exit status.
struct ProgramRun {
    bool ended = false;  // on its own, within the time allowed, and not by a crash
    int exitCode = -1;
    QString out;
    QString err;
};

// Runs a built program with the arguments in the working folder and waits for it to end.
ProgramRun runProgram(const QString& program, const QStringList& arguments, const QString& workingFolder,
                      const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment());

// The names in a folder (hidden ones too), sorted: empty when the program left nothing there.
QStringList entriesOf(const QString& folder);

}  // namespace testing_support
