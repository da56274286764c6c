/*
 * Runs a built program as a child process, collecting both output streams and its exit status, and
 * lists a folder's entries so a test can check what the program left behind.
 */
#include "ProgramRun.h"

#include <QDir>
#include <QProcess>

namespace testing_support {

ProgramRun runProgram(const QString& program, const QStringList& arguments, const QString& workingFolder,
                      const QProcessEnvironment& environment) {
    QProcess process;
    process.setWorkingDirectory(workingFolder);
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    ProgramRun run;
    // A run that has not finished within 60 seconds is killed and waited for, and returns the
    // default ProgramRun: ended false, exitCode -1 and no output.
    if (!process.waitForFinished(60000)) {
        process.kill();
        process.waitForFinished();
        return run;
    }
    run.ended = process.exitStatus() == QProcess::NormalExit;
    run.exitCode = process.exitCode();
    run.out = QString::fromLocal8Bit(process.readAllStandardOutput());
    run.err = QString::fromLocal8Bit(process.readAllStandardError());
    return run;
}

QStringList entriesOf(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                  QDir::Name);
}

}  // namespace testing_support
