/*
 * Checks workbench::fileSizeText against a table of byte counts, each expected as whole kilobytes
 * of 1000 bytes with the remainder dropped, one test run per case.
 */
#include "workbench/FileSizeText.h"

#include <gtest/gtest.h>

namespace {

struct SizeCase {
    quint64 bytes;
    const char* text;
};

// Lets GoogleTest name a failing case by its byte count instead of dumping the struct's bytes.
void PrintTo(const SizeCase& c, std::ostream* out) {
    *out << c.bytes << " bytes";
}

class FileSizeTextTest : public ::testing::TestWithParam<SizeCase> {};

TEST_P(FileSizeTextTest, showsWholeKilobytesOfAThousandBytesCutTowardZero) {
    EXPECT_EQ(workbench::fileSizeText(GetParam().bytes), QString::fromLatin1(GetParam().text));
}

// For example, 1999 bytes give 1999 / 1000 = 1, shown as "1 KB", and 999 bytes give "0 KB".
INSTANTIATE_TEST_SUITE_P(Sizes, FileSizeTextTest,
                         ::testing::Values(SizeCase{0, "0 KB"}, SizeCase{999, "0 KB"}, SizeCase{1000, "1 KB"},
                                           SizeCase{1999, "1 KB"}, SizeCase{2048000, "2048 KB"},
                                           SizeCase{1234567890, "1234567 KB"},
                                           // beyond what a 32-bit count of kilobytes holds
                                           SizeCase{3000000000000ULL, "3000000000 KB"}));

}  // namespace
