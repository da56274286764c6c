/*
 * Runs one measurement as a new process of this same executable and reads back what it reported.
 * The parent calls runThisProgram, which spawns the child, waits for it and parses the result
 * file. The child calls writeResultFile with its figures before it exits. Both sides use one
 * "name=value" line per figure.
 */
#include "ChildProcess.h"

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <QFile>
#include <vector>

extern char** environ;

namespace bench {

ChildOutcome runThisProgram(const QStringList& arguments, const QString& resultFile) {
    ChildOutcome outcome;
    // Otherwise a leftover file from an earlier child would be read as this child's result.
    QFile::remove(resultFile);
    // The byte arrays own the argument texts and argv only points into them, so texts must stay
    // alive and unchanged until the spawn.
    std::vector<QByteArray> texts{QByteArrayLiteral("mqf-bench")};
    for (const QString& argument : arguments) {
        texts.push_back(argument.toLocal8Bit());
    }
    std::vector<char*> argv;
    for (QByteArray& text : texts) {
        argv.push_back(text.data());
    }
    argv.push_back(nullptr);
    pid_t pid = 0;
    // On Linux, /proc/self/exe names this running executable, so the child is the same program
    // whatever name it was started under.
    const int spawnError = posix_spawn(&pid, "/proc/self/exe", nullptr, nullptr, argv.data(), environ);
    if (spawnError != 0) {
        outcome.failure = QStringLiteral("cannot start a child process (error %1)").arg(spawnError);
        return outcome;
    }
    int status = 0;
    rusage usage{};
    // wait4 also returns the child's resource use. ru_maxrss is its peak resident size, in
    // kilobytes on Linux.
    if (wait4(pid, &status, 0, &usage) != pid) {
        outcome.failure = QStringLiteral("lost the child process");
        return outcome;
    }
    outcome.peakResidentKiB = usage.ru_maxrss;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        outcome.failure = WIFEXITED(status)
                              ? QStringLiteral("the child exited with %1").arg(WEXITSTATUS(status))
                              : QStringLiteral("the child was killed by signal %1").arg(WTERMSIG(status));
        return outcome;
    }
    QFile file(resultFile);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        outcome.failure = QStringLiteral("the child wrote no result");
        return outcome;
    }
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        // Splits at the first '=', so a value may itself hold '='. Lines with no name before an
        // '=' are skipped.
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        if (equals > 0) {
            outcome.values.insert(line.left(equals), line.mid(equals + 1));
        }
    }
    outcome.succeeded = true;
    return outcome;
}

void writeResultFile(const QString& resultFile, const QMap<QString, QString>& values) {
    QFile file(resultFile);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) {
        return;  // the parent then reports that no result came back
    }
    // QMap iterates in key order, so the lines come out sorted by name.
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        file.write((it.key() + QLatin1Char('=') + it.value() + QLatin1Char('\n')).toUtf8());
    }
}

}  // namespace bench
