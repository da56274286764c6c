/*
 * Runs the demo banks tool as a separate process and checks what it leaves behind. Given an
 * application folder, it must write three banks that open with their keys and hold rows. It must
 * leave banks already there unchanged byte for byte, and it must accept a folder whose name starts
 * with a dash after "--". The command-line cases require help on standard output with exit code 0,
 * and errors on standard error with exit code 2. Neither may write anything to the working folder.
 */
#include "BankFixtures.h"
#include "ProgramRun.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QTemporaryDir>

using namespace testing_support;
using namespace Qt::StringLiterals;

namespace {

// The tool's path is taken from the MQF_DEMO_BANKS_TOOL macro.
const QString kDemoBanksTool = QStringLiteral(MQF_DEMO_BANKS_TOOL);

// Passes the folder as the only argument and runs from inside it. A run that did not end yields
// -1, which never equals the expected 0.
int runDemoTool(const AppFolder& folder) {
    const ProgramRun run = runProgram(kDemoBanksTool, {folder.path()}, folder.path());
    return run.ended ? run.exitCode : -1;
}

TEST(DemoBanksTest, fillsAnApplicationFolderWithBanksTheProgramCanOpen) {
    AppFolder folder;
    ASSERT_EQ(runDemoTool(folder), 0);

    auto old5 = connect(folder, bank::kQuizForge5Bank);
    EXPECT_GT(old5->SQLSelect(QStringLiteral("SELECT * FROM Questions"))->RecordCount(), 0);
    EXPECT_GT(old5->SQLSelect(QStringLiteral("SELECT * FROM Chapters"))->RecordCount(), 0);
    EXPECT_GT(old5->SQLSelect(QStringLiteral("SELECT * FROM Terms"))->RecordCount(), 0);
    auto quizForge6 = connect(folder, bank::kQuizForge6Bank);
    EXPECT_GT(quizForge6->SQLSelect(QStringLiteral("SELECT * FROM Chapters"))->RecordCount(), 0);
    auto tablet = connect(folder, bank::kTabletBank);
    // The tablet bank needs at least one Settings2 row, and its first row's Extra7 must read Open.
    auto settings = tablet->SQLSelect(QStringLiteral("select * from Settings2"));
    ASSERT_NE(settings, nullptr);
    ASSERT_FALSE(settings->Eof());
    EXPECT_EQ(settings->Field(QStringLiteral("Extra7")).StringValue(), QStringLiteral("Open"));
    for (const QString& table : {bank::kChaptersTable, bank::kQuestionsTable, bank::kTermsTable}) {
        // columnsOf gives no value for a missing table; value_or turns that into an empty list, so
        // a missing table fails this check too.
        EXPECT_FALSE(tablet->columnsOf(table).value_or(QStringList()).isEmpty()) << table;
    }
}

TEST(DemoBanksTest, neverOverwritesABankThatIsThere) {
    AppFolder folder;
    // The user's own bank, with a chapter named Mine, put where the tool would write one of its
    // demos.
    folder.writeBank(bank::kQuizForge6Bank, fixtures::sampleBank({1, 1, 0}, {QStringLiteral("Mine")}));
    const QByteArray mine = folder.bytes(bank::kQuizForge6Bank);
    // The first run fills in only the missing banks. Its own output is kept to show that a second
    // run changes neither the user's bank nor one the tool wrote.
    ASSERT_EQ(runDemoTool(folder), 0);
    const QByteArray demo5 = folder.bytes(bank::kQuizForge5Bank);
    ASSERT_EQ(runDemoTool(folder), 0);
    EXPECT_EQ(folder.bytes(bank::kQuizForge6Bank), mine);
    EXPECT_EQ(folder.bytes(bank::kQuizForge5Bank), demo5);
}

TEST(DemoBanksTest, takesAFolderWhoseNameStartsWithADashAfterTheEndOfOptions) {
    QTemporaryDir working;
    // "--" ends the options, so "-demo" is read as a folder, resolved against the empty working
    // folder.
    const ProgramRun run = runProgram(kDemoBanksTool, {u"--"_s, u"-demo"_s}, working.path());
    ASSERT_TRUE(run.ended);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    const QString folder = QDir(working.path()).filePath(u"-demo"_s);
    for (const bank::BankLocation& bank : {bank::kQuizForge5Bank, bank::kQuizForge6Bank, bank::kTabletBank}) {
        EXPECT_TRUE(opensWithKey(bank.pathIn(folder), bank.key)) << bank.pathIn(folder);
    }
}

class DemoBanksCommandLineTest : public ::testing::TestWithParam<CommandLineCase> {};

// Every case, help or error, must leave the working folder with no entries.
TEST_P(DemoBanksCommandLineTest, answersWithoutWritingAnything) {
    QTemporaryDir working;
    const ProgramRun run = runProgram(kDemoBanksTool, GetParam().arguments, working.path());

    ASSERT_TRUE(run.ended);
    EXPECT_EQ(run.exitCode, GetParam().exitCode) << run.err;
    EXPECT_EQ(entriesOf(working.path()), QStringList());
    // Help starts with Usage and lists the three bank paths and the no-overwrite rule; errors
    // print nothing to standard output and point at --help.
    if (GetParam().exitCode == 0) {
        EXPECT_TRUE(run.out.startsWith(u"Usage:"_s)) << run.out;
        EXPECT_TRUE(run.out.contains(GetParam().mentions)) << run.out;
        for (const bank::BankLocation& bank :
             {bank::kQuizForge5Bank, bank::kQuizForge6Bank, bank::kTabletBank}) {
            EXPECT_TRUE(run.out.contains(bank.subFolder + u'/' + bank.fileName)) << run.out;
        }
        EXPECT_TRUE(run.out.contains(u"never overwritten"_s)) << run.out;
        EXPECT_EQ(run.err, QString());
    } else {
        EXPECT_EQ(run.out, QString());
        EXPECT_TRUE(run.err.contains(GetParam().mentions)) << run.err;
        EXPECT_TRUE(run.err.contains(u"mqf-demo-banks --help"_s)) << run.err;
    }
}

INSTANTIATE_TEST_SUITE_P(
    CommandLines, DemoBanksCommandLineTest,
    ::testing::Values(CommandLineCase{"--help", {u"--help"_s}, 0, u"folder"_s},
                      CommandLineCase{"-h", {u"-h"_s}, 0, u"folder"_s},
                      CommandLineCase{"--help with a folder", {u"--help"_s, u"demo"_s}, 0, u"folder"_s},
                      CommandLineCase{"an unknown long option", {u"--bogus"_s}, 2, u"'bogus'"_s},
                      CommandLineCase{"an unknown short option", {u"-x"_s}, 2, u"'x'"_s},
                      CommandLineCase{"two folders", {u"demo"_s, u"other"_s}, 2, u"one folder"_s},
                      CommandLineCase{"no folder", {}, 2, u"no folder"_s}));

}  // namespace
