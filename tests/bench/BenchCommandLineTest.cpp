/*
 * Runs the benchmark program as a child process for each command-line case and checks that help
 * and rejected arguments answer at once, without a benchmark starting. Each CommandLineCase gives
 * the arguments, the expected exit code and, for errors, a text that stderr must contain. Help
 * goes to stdout with exit code 0 and an empty stderr; an error leaves stdout empty, exits with 2
 * and points to the help option.
 */
#include "ProgramRun.h"
#include "QtPrinters.h"

#include <gtest/gtest.h>
#include <QFile>
#include <QTemporaryDir>

using namespace testing_support;
using namespace Qt::StringLiterals;

namespace {

class BenchCommandLineTest : public ::testing::TestWithParam<CommandLineCase> {};

TEST_P(BenchCommandLineTest, answersWithoutMeasuringAnything) {
    QTemporaryDir working;
    // The benchmark's temporary folder would go below a plain file: a benchmark that started would
    // stop at once, unable to make its work folder, and exit with 1.
    const QString notAFolder = working.filePath(u"not-a-folder"_s);
    // Creating this plain file is what makes the TMPDIR set below point at no folder, so a
    // benchmark that wrongly started would exit with 1 instead of 0 or 2.
    ASSERT_TRUE(QFile(notAFolder).open(QIODevice::WriteOnly));
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(u"TMPDIR"_s, notAFolder);

    const ProgramRun run =
        runProgram(QStringLiteral(MQF_BENCH_PROGRAM), GetParam().arguments, working.path(), environment);

    ASSERT_TRUE(run.ended);
    EXPECT_EQ(run.exitCode, GetParam().exitCode) << run.err;
    // Exit code 0 marks the help cases: the usage text must list the public options and must not
    // show --child.
    if (GetParam().exitCode == 0) {
        EXPECT_TRUE(run.out.startsWith(u"Usage:"_s)) << run.out;
        EXPECT_TRUE(run.out.contains(u"--small"_s)) << run.out;
        EXPECT_TRUE(run.out.contains(u"--questions <N>"_s)) << run.out;
        EXPECT_FALSE(run.out.contains(u"--child"_s)) << run.out;
        EXPECT_EQ(run.err, QString());
    } else {
        EXPECT_EQ(run.out, QString());
        EXPECT_TRUE(run.err.contains(GetParam().mentions)) << run.err;
        EXPECT_TRUE(run.err.contains(u"mqf-bench --help"_s)) << run.err;
    }
}

INSTANTIATE_TEST_SUITE_P(
    CommandLines, BenchCommandLineTest,
    ::testing::Values(
        CommandLineCase{"--help", {u"--help"_s}, 0, {}}, CommandLineCase{"-h", {u"-h"_s}, 0, {}},
        CommandLineCase{"--help with a size", {u"--questions"_s, u"500"_s, u"--help"_s}, 0, {}},
        CommandLineCase{"an unknown option", {u"--bogus"_s}, 2, u"'bogus'"_s},
        CommandLineCase{"--questions without a number", {u"--questions"_s}, 2, u"--questions"_s},
        CommandLineCase{"--questions with no whole number", {u"--questions"_s, u"many"_s}, 2, u"'many'"_s},
        CommandLineCase{"--questions 0", {u"--questions"_s, u"0"_s}, 2, u"'0'"_s},
        CommandLineCase{
            "--small with --questions", {u"--small"_s, u"--questions"_s, u"500"_s}, 2, u"--small"_s},
        CommandLineCase{"an argument that is no option", {u"big"_s}, 2, u"'big'"_s}));

}  // namespace
