#pragma once

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <ostream>

namespace testing_support {

// How one of our command-line programs ended: what it said on each stream and its exit status.
struct ProgramRun {
    bool ended = false;  // on its own, within the time allowed, and not by a crash
    int exitCode = -1;
    QString out;
    QString err;
};

// A command line a program does no work for: it asks for help, or it is wrong.
struct CommandLineCase {
    const char* what;
    QStringList arguments;
    int exitCode;  // 0 for help, on standard output; 2 for a mistake, told on standard error
    QString mentions;
};

inline void PrintTo(const CommandLineCase& c, std::ostream* out) {
    *out << c.what;
}

// Runs a built program with the arguments in the working folder and waits for it to end.
ProgramRun runProgram(const QString& program, const QStringList& arguments, const QString& workingFolder,
                      const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment());

// The names in a folder (hidden ones too), sorted: empty when the program left nothing there.
QStringList entriesOf(const QString& folder);

}  // namespace testing_support
