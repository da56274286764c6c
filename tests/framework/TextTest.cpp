/*
 * Covers the text helpers Format, Trim, Uppercase and Chr, and FolderItem lookup. Paths are
 * resolved against the application and resources folders given to ScriptedServices. The fixture
 * makes a temporary folder holding a subfolder with a 3072-byte file. Its tests cover resolving
 * and sizing that file, telling missing items and folders apart, and opening only real images as
 * pictures.
 */
#include "ScriptedServices.h"
#include "framework/Framework.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

using testing_support::ScriptedServices;

namespace {

TEST(FormatTest, patternZeroGivesTheRoundedIntegerWithoutSeparators) {
    // Halves round away from zero: 2.5 gives 3 and -2.5 gives -3. -0.4 gives "0", not "-0".
    // 4294967296 is 2^32, so the result must not pass through a 32-bit integer. "000" pads 7 to
    // "007", and "0.00" keeps two decimals.
    const struct {
        double value;
        const char* pattern;
        const char* text;
    } cases[] = {
        {0, "0", "0"},
        {7, "0", "7"},
        {1234567, "0", "1234567"},
        {20000, "0", "20000"},
        {2.5, "0", "3"},
        {2.4, "0", "2"},
        {-2.5, "0", "-3"},
        {-0.4, "0", "0"},
        {4294967296.0, "0", "4294967296"},
        {7, "000", "007"},
        {3.14159, "0.00", "3.14"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(fw::Format(c.value, QString::fromLatin1(c.pattern)), QString::fromLatin1(c.text))
            << c.value << " with " << c.pattern;
    }
}

TEST(TextFunctionsTest, trimUppercaseAndChr) {
    // Spaces, tabs, CR and LF are removed at both ends. An all-blank string gives an empty
    // QString.
    EXPECT_EQ(fw::Trim(QStringLiteral(" \t Airframe Systems \r\n")), QStringLiteral("Airframe Systems"));
    EXPECT_EQ(fw::Trim(QStringLiteral("   ")), QString());
    // Accented letters are uppercased too; digits stay as they are.
    EXPECT_EQ(fw::Uppercase(QStringLiteral("Météo 3b")), QStringLiteral("MÉTÉO 3B"));
    EXPECT_EQ(fw::Chr(13), QStringLiteral("\r"));
    // Chr takes code points above Latin-1.
    EXPECT_EQ(fw::Chr(0x2019), QString(QChar(0x2019)));
}

class FolderItemTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        QDir(folder.path()).mkpath(QStringLiteral("QuizPilot 6.0"));
        QFile bank(folder.filePath(QStringLiteral("QuizPilot 6.0/MQF6.sqlite")));
        ASSERT_TRUE(bank.open(QIODevice::WriteOnly));
        // QFile closes, and so flushes, when it is destroyed at the end of SetUp, so the tests see
        // all 3072 bytes.
        bank.write(QByteArray(3072, 'x'));
    }

    QTemporaryDir folder;
};

TEST_F(FolderItemTest, theEmptyPathIsTheApplicationFolderAndChildrenLieBelowIt) {
    ScriptedServices services(folder.path());
    const fw::FolderItem application = fw::GetFolderItem(QString());
    // Compared through cleanPath, so the check does not depend on how the temporary path is
    // written.
    EXPECT_EQ(application.path(), QDir::cleanPath(folder.path()));
    EXPECT_TRUE(application.Exists());

    const fw::FolderItem bank =
        application.Child(QStringLiteral("QuizPilot 6.0")).Child(QStringLiteral("MQF6.sqlite"));
    EXPECT_TRUE(bank.Exists());
    EXPECT_EQ(bank.Length(), 3072u);
    // A relative path with a slash resolves to the same item as the chain of Child calls.
    EXPECT_EQ(fw::GetFolderItem(QStringLiteral("QuizPilot 6.0/MQF6.sqlite")).path(), bank.path());
}

TEST_F(FolderItemTest, aMissingItemOrAFolderHasNoLength) {
    ScriptedServices services(folder.path());
    // Child works even below a folder that does not exist, and gives a missing item.
    const fw::FolderItem missing = fw::GetFolderItem(QString())
                                       .Child(QStringLiteral("QuizForge 6.0"))
                                       .Child(QStringLiteral("MQF6.sqlite"));
    EXPECT_FALSE(missing.Exists());
    EXPECT_EQ(missing.Length(), 0u);
    // A folder that exists also reports length 0.
    EXPECT_EQ(fw::GetFolderItem(QStringLiteral("QuizPilot 6.0")).Length(), 0u);
}

TEST_F(FolderItemTest, openAsPictureReadsAnImageAndGivesNothingForAnythingElse) {
    QImage image(6, 4, QImage::Format_RGB32);
    image.fill(Qt::red);
    ASSERT_TRUE(image.save(folder.filePath(QStringLiteral("picture.png"))));
    // The second folder is the resources folder; here it is the same folder.
    ScriptedServices services(folder.path(), folder.path());

    const fw::FolderItem resources = fw::GetResourcesFolder();
    EXPECT_EQ(resources.Child(QStringLiteral("picture.png")).OpenAsPicture().size(), QSize(6, 4));
    EXPECT_TRUE(resources.Child(QStringLiteral("missing.png")).OpenAsPicture().isNull());
    // An existing file that is not an image still gives a null picture.
    EXPECT_TRUE(resources.Child(QStringLiteral("QuizPilot 6.0/MQF6.sqlite")).OpenAsPicture().isNull());
}

TEST(ResourcesFolderTest, withoutAResourcesFolderItsItemsAreMissing) {
    // An empty resources folder gives a null FolderItem. Its children are missing but still
    // usable.
    ScriptedServices services(QStringLiteral("/nowhere"), QString());
    const fw::FolderItem resources = fw::GetResourcesFolder();
    EXPECT_TRUE(resources.isNull());
    EXPECT_FALSE(resources.Child(QStringLiteral("Mossbridge QuizForge 6.0.png")).Exists());
    EXPECT_TRUE(resources.Child(QStringLiteral("Mossbridge QuizForge 6.0.png")).OpenAsPicture().isNull());
}

}  // namespace
