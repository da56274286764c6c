#pragma once

#include <QMap>
#include <QString>
#include <QStringList>

namespace bench {

// What one measurement run in its own process reported, and what it cost the process.
struct ChildOutcome {
    bool succeeded = false;         // exited with 0
    QString failure;                // why not, when it did not
    long long peakResidentKiB = 0;  // the child's own peak resident memory (ru_maxrss)
    QMap<QString, QString> values;  // what the child wrote into its result file

    double seconds() const { return values.value(QStringLiteral("seconds")).toDouble(); }
    double peakMegabytes() const { return double(peakResidentKiB) * 1024.0 / 1e6; }
};

// Runs this same program again with `arguments`, waits for it and reads back the result file the
// child was told to write. Each measurement runs alone in a fresh process, so its peak memory is its own.
ChildOutcome runThisProgram(const QStringList& arguments, const QString& resultFile);

// The child's side: the values a measurement reports, one "name=value" line each.
void writeResultFile(const QString& resultFile, const QMap<QString, QString>& values);

}  // namespace bench
