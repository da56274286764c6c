#include "BenchBanks.h"

#include "RawSqlite.h"
#include "bank/QuestionBanks.h"
#include "fixtures/BankWriter.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <stdexcept>

namespace bench {

fixtures::SampleSize fullSize() {
    return {200, 20000, 5000};
}

fixtures::SampleSize smallSize() {
    return {5, 200, 50};
}

fixtures::SampleSize staleSize() {
    return {3, 30, 10};
}

namespace {

const QString kConversionFolder = QStringLiteral("conversion");
const QString kRefreshFolder = QStringLiteral("refresh");

void writeOne(const QString& folder, const bank::BankLocation& bank, const fixtures::BankContent& content) {
    QString error;
    if (!fixtures::writeBank(bank.pathIn(folder), bank.key, content, &error)) {
        throw std::runtime_error(("cannot write " + bank.pathIn(folder) + ": " + error).toStdString());
    }
}

}  // namespace

void writeTemplateBanks(const QString& templates, const fixtures::SampleSize& size) {
    const QString conversion = templates + QLatin1Char('/') + kConversionFolder;
    const QString refresh = templates + QLatin1Char('/') + kRefreshFolder;
    const fixtures::BankContent large = fixtures::sampleBank(size);
    writeOne(conversion, bank::kQuizForge5Bank, large);
    writeOne(conversion, bank::kQuizForge6Bank,
             fixtures::sampleBank(staleSize(), {QStringLiteral("Stale A"), QStringLiteral("Stale B"),
                                                QStringLiteral("Stale C")}));
    writeOne(refresh, bank::kQuizForge6Bank, large);
    fixtures::BankContent tablet = large;
    tablet.settings = fixtures::SettingsRow{QStringLiteral("Closed"), QStringLiteral("results@example.com")};
    writeOne(refresh, bank::kTabletBank, tablet);
}

void prepareRun(const QString& templates, RunKind kind, const QString& runFolder) {
    const QDir from(templates + QLatin1Char('/') +
                    (kind == RunKind::Conversion ? kConversionFolder : kRefreshFolder));
    QDir(runFolder).removeRecursively();
    QDirIterator files(from.path(), QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString file = files.next();
        const QString copy = runFolder + QLatin1Char('/') + from.relativeFilePath(file);
        QDir().mkpath(QFileInfo(copy).absolutePath());
        if (!QFile::copy(file, copy)) {
            throw std::runtime_error(("cannot copy " + file + " to " + copy).toStdString());
        }
    }
}

QString checkConvertedBank(const QString& applicationFolder, const fixtures::SampleSize& size) {
    try {
        rawsql::Connection converted(bank::kQuizForge6Bank.pathIn(applicationFolder).toStdString(),
                                     bank::kQuizForge6Bank.key.toStdString());
        const struct {
            const char* what;
            const char* sql;
            long long expected;
        } checks[] = {
            {"chapters", "SELECT count(*) FROM Chapters", size.chapters},
            {"questions", "SELECT count(*) FROM Questions", size.questions},
            {"terms", "SELECT count(*) FROM Terms", size.terms},
            {"stale chapters", "SELECT count(*) FROM Chapters WHERE Chapter LIKE 'Stale %'", 0},
            {"chapters with statistics left",
             "SELECT count(*) FROM Chapters WHERE Hours<>'' OR Minutes<>'' OR Sessions<>'' OR Score<>'' OR "
             "Unanswered<>'' OR Incorrect<>'' OR Correct<>''",
             0},
            {"questions without their text", "SELECT count(*) FROM Questions WHERE length(Question) < 100",
             0},
        };
        QStringList wrong;
        for (const auto& check : checks) {
            const long long found = converted.count(check.sql);
            if (found != check.expected) {
                wrong << QStringLiteral("%1: %2 instead of %3")
                             .arg(QLatin1String(check.what))
                             .arg(found)
                             .arg(check.expected);
            }
        }
        return wrong.join(QStringLiteral("; "));
    } catch (const std::exception& e) {
        return QString::fromStdString(e.what());
    }
}

}  // namespace bench
