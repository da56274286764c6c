#pragma once

#include "fixtures/SampleContent.h"

#include <QString>

namespace bench {

// The measurements, each run alone in a child process of the benchmark. The names are the ones
// the parent passes on the command line.
namespace task {
inline const QString kWriteBanks = QStringLiteral("write-banks");
inline const QString kConvertInWindow = QStringLiteral("convert-window");
inline const QString kConvertDirectly = QStringLiteral("convert-direct");
inline const QString kConvertDirectlyWithoutQt = QStringLiteral("convert-direct-without-qt");
inline const QString kConvertPerRowCommit = QStringLiteral("convert-per-row");
inline const QString kRefreshInWindow = QStringLiteral("refresh-window");
inline const QString kRefreshDirectly = QStringLiteral("refresh-direct");
inline const QString kCopyAllInWindow = QStringLiteral("copy-all-window");
inline const QString kCopyAllDirectly = QStringLiteral("copy-all-direct");
}  // namespace task

// Runs one measurement on the application folder (for kWriteBanks: the folder of template banks)
// and writes its figures into resultFile. Returns the process exit code.
int runChildTask(int& argc, char** argv, const QString& name, const QString& folder,
                 const QString& resultFile, const fixtures::SampleSize& size);

}  // namespace bench
