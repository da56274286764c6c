/*
 * Checks the main window as openMainWindow builds it. It covers fixed size, white background and
 * title, and each label's stored geometry, text, colour, font and visibility from kLabels. It also
 * checks that shown texts fit their labels and that the two buttons, the canvas and the idle timer
 * are in place. Further tests cover creation and tab order, and the canvas backdrop when the
 * product picture is present, missing, unreadable or has no resources folder.
 */
#include "MainWindowFixture.h"
#include "framework/Canvas.h"
#include "framework/Label.h"
#include "framework/PushButton.h"
#include "framework/Timer.h"
#include "shell/ProductPicture.h"

#include <QFile>
#include <QFontMetrics>
#include <QRect>

using namespace testing_support;

namespace {

// One label's expected look: transparent means the label does not fill its background, and visible
// is judged against the window rather than the screen.
struct LabelLayout {
    const char* name;
    QRect geometry;
    const char* text;
    QColor color;
    int textSize;
    bool bold;
    Qt::Alignment alignment;
    bool transparent;
    bool visible;
};

// Rows are found by objectName, so renaming a control fails here. Colours are 0xRRGGBB values, and
// textSize is compared with the font's pixel size.
const LabelLayout kLabels[] = {
    {"cmdAllData",
     {87, 439, 636, 36},
     "Export Data From QuizForge 6.0 To QuizPilot 6.0",
     QColor(0x007AFF),
     25,
     false,
     Qt::AlignLeft,
     true,
     true},
    {"cmdAllData4",
     {87, 612, 507, 36},
     "Set iPad QuizPilot 6.0 Settings",
     QColor(0x007AFF),
     25,
     false,
     Qt::AlignLeft,
     true,
     false},
    {"cmdDecrypt",
     {82, 564, 507, 36},
     "Decrypt QuizPilot 6.0 Score",
     QColor(0x007AFF),
     25,
     false,
     Qt::AlignLeft,
     true,
     false},
    {"cmdAllData5",
     {87, 298, 184, 36},
     "Instructions",
     QColor(0x007AFF),
     25,
     false,
     Qt::AlignLeft,
     true,
     true},
    {"cmdAllData6",
     {82, 368, 569, 36},
     "Copy QuizForge 5.0 To QuizForge 6.0 Format",
     QColor(0xFF0000),
     25,
     false,
     Qt::AlignLeft,
     true,
     true},
    {"lblWarning",
     {671, 332, 223, 36},
     "WORKING ...",
     QColor(0xFF0000),
     20,
     true,
     Qt::AlignHCenter,
     false,
     false},
    {"lblQ",
     {312, 300, 186, 36},
     "Questions Copied:",
     QColor(0x4C4C4C),
     20,
     true,
     Qt::AlignHCenter,
     false,
     false},
    {"txtCount", {505, 300, 100, 36}, "", QColor(0x9D1712), 20, true, Qt::AlignLeft, false, true},
};

TEST_F(MainWindowTest, theWindowIsWhiteNotResizableAndTitled) {
    frmContents& window = openMainWindow();

    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(window.windowTitle(),
              QStringLiteral("Mossbridge QuizForge 5.0 to QuizForge 6.0 And iPad QuizPilot 6.0"));
    // The size is taken from content(), the area the controls are placed on.
    EXPECT_EQ(window.content()->size(), QSize(914, 515));
    EXPECT_EQ(window.minimumSize(), window.maximumSize()) << "the window cannot be resized";
    EXPECT_FALSE(window.windowFlags() & Qt::WindowMinimizeButtonHint) << "no minimize button";
    EXPECT_FALSE(window.windowFlags() & Qt::WindowMaximizeButtonHint) << "no maximize button";
    EXPECT_TRUE(window.windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_EQ(window.content()->palette().color(QPalette::Window), QColor(Qt::white));
    EXPECT_TRUE(window.content()->autoFillBackground());
}

TEST_F(MainWindowTest, everyLabelHasItsStoredLook) {
    frmContents& window = openMainWindow();

    // SCOPED_TRACE tags each failure with the row's name.
    for (const LabelLayout& expected : kLabels) {
        SCOPED_TRACE(expected.name);
        auto* label = child<fw::Label>(&window, expected.name);
        EXPECT_EQ(label->geometry(), expected.geometry);
        EXPECT_EQ(label->Text(), QString::fromUtf8(expected.text));
        EXPECT_EQ(label->palette().color(QPalette::WindowText), expected.color);
        EXPECT_EQ(label->font().pixelSize(), expected.textSize);
        EXPECT_EQ(label->font().bold(), expected.bold);
        // Only the horizontal bits are compared, so any vertical alignment passes.
        EXPECT_EQ(label->alignment() & Qt::AlignHorizontal_Mask, expected.alignment);
        // A transparent label must not fill its background, hence the negation.
        EXPECT_EQ(label->autoFillBackground(), !expected.transparent);
        // isVisibleTo reads false for a label hidden by itself even while the window is shown.
        EXPECT_EQ(label->isVisibleTo(&window), expected.visible);
        EXPECT_TRUE(label->isEnabled());
    }
}

// Each text is measured in its label's own font. For example, "Operation Completed!" in
// lblWarning's 20-pixel bold font must advance no more than 223 pixels.
TEST_F(MainWindowTest, everyTextTheWindowShowsFitsItsLabel) {
    frmContents& window = openMainWindow();
    // The texts the labels take later count too: the completion notice and a five-digit count.
    const std::pair<fw::Label*, QString> shown[] = {
        {window.cmdAllData(), window.cmdAllData()->Text()},
        {window.cmdAllData5(), window.cmdAllData5()->Text()},
        {window.cmdAllData6(), window.cmdAllData6()->Text()},
        {window.lblWarning(), window.lblWarning()->Text()},
        {window.lblWarning(), QStringLiteral("Operation Completed!")},
        {window.lblQ(), window.lblQ()->Text()},
        {window.txtCount(), QStringLiteral("20000")}};
    for (const auto& [label, text] : shown) {
        EXPECT_LE(QFontMetrics(label->font()).horizontalAdvance(text), label->width())
            << label->objectName() << ": " << text;
    }
}

TEST_F(MainWindowTest, theTwoHiddenLabelsLieBelowTheWindowsEdge) {
    frmContents& window = openMainWindow();

    // Both labels are hidden and also start at or below the content's 515-pixel height (612 and
    // 564), so they would lie outside it even if shown.
    for (fw::Label* label : {window.cmdAllData4(), window.cmdDecrypt()}) {
        SCOPED_TRACE(label->objectName());
        EXPECT_FALSE(label->isVisibleTo(&window));
        EXPECT_GE(label->geometry().top(), window.content()->height());
    }
}

TEST_F(MainWindowTest, buttonsCanvasAndTimerStandReady) {
    frmContents& window = openMainWindow();

    struct ButtonLayout {
        fw::PushButton* button;
        QRect geometry;
        const char* caption;
    } buttons[] = {{window.cmdConvert(), {704, 380, 165, 20}, "Copy Database"},
                   {window.cmdExit(), {799, 475, 95, 20}, "Exit"}};
    for (const ButtonLayout& expected : buttons) {
        SCOPED_TRACE(expected.caption);
        EXPECT_EQ(expected.button->geometry(), expected.geometry);
        EXPECT_EQ(expected.button->Caption(), QString::fromUtf8(expected.caption));
        EXPECT_TRUE(expected.button->isVisible());
        EXPECT_TRUE(expected.button->isEnabled());
        EXPECT_FALSE(expected.button->font().bold());
    }
    // The canvas rectangle is 602 by 232, the same size the backdrop tests expect.
    EXPECT_EQ(window.Canvas1()->geometry(), QRect(169, 37, 602, 232));
    EXPECT_EQ(window.Timer1()->Mode(), fw::Timer::kModeOff);
    EXPECT_EQ(window.Timer1()->Period(), 1000);
    // Source, Target and rs all start null.
    EXPECT_EQ(window.Source, nullptr);
    EXPECT_EQ(window.Target, nullptr);
    EXPECT_EQ(window.rs, nullptr);
}

TEST_F(MainWindowTest, controlsAreCreatedInTheirOrderAndTabGoesFromCopyToExit) {
    frmContents& window = openMainWindow();

    QStringList created;
    // children() lists controls in the order they were added; unnamed helper objects are skipped.
    for (QObject* control : window.content()->children()) {
        if (!control->objectName().isEmpty()) {
            created << control->objectName();
        }
    }
    EXPECT_EQ(created.join(' ').toStdString(),
              "Canvas1 cmdAllData cmdAllData4 cmdDecrypt cmdAllData5 cmdAllData6 lblWarning cmdConvert lblQ "
              "cmdExit "
              "txtCount Timer1");

    // Only the two buttons take the focus; Tab leads from the one to the other.
    QWidget* next = window.cmdConvert()->nextInFocusChain();
    // Walks the focus chain past widgets that take no Tab focus; the first one that does must be
    // Exit.
    while (next && !(next->focusPolicy() & Qt::TabFocus)) {
        next = next->nextInFocusChain();
    }
    EXPECT_EQ(next, window.cmdExit());
    EXPECT_EQ(window.Canvas1()->focusPolicy(), Qt::NoFocus);
}

TEST_F(MainWindowTest, theCanvasShowsTheProductPicture) {
    frmContents& window = openMainWindow();

    // ASSERT stops here so the size is never read from a null backdrop.
    ASSERT_FALSE(window.Canvas1()->Backdrop().isNull());
    EXPECT_EQ(window.Canvas1()->Backdrop().size(), QSize(602, 232));
}

TEST_F(MainWindowTest, withoutThePictureTheCanvasIsEmptyAndNothingIsSaid) {
    // The picture is removed before the window is built, so start-up looks for it while it is
    // absent.
    removePicture();

    frmContents& window = openMainWindow();

    EXPECT_TRUE(window.isVisible());
    EXPECT_TRUE(window.Canvas1()->Backdrop().isNull());
    EXPECT_EQ(window.Canvas1()->size(), QSize(602, 232));
    // An empty box list means no message was shown.
    EXPECT_TRUE(services.boxes().isEmpty());
}

TEST_F(MainWindowTest, anUnreadablePictureLeavesTheCanvasEmpty) {
    // Overwrites the picture with text bytes, so the file exists but cannot be decoded as an
    // image.
    QFile picture(picturePath());
    ASSERT_TRUE(picture.open(QIODevice::WriteOnly | QIODevice::Truncate));
    picture.write("not a picture");
    picture.close();

    EXPECT_TRUE(openMainWindow().Canvas1()->Backdrop().isNull());
    EXPECT_TRUE(services.boxes().isEmpty());
}

TEST_F(MainWindowTest, thePictureIsKeptOnlyOnceItWasRead) {
    const QString stored = picturePath() + QStringLiteral(".away");
    ASSERT_TRUE(QFile::rename(picturePath(), stored));
    // With the file renamed away, MossbridgeQuizForge60 returns a null image.
    EXPECT_TRUE(MossbridgeQuizForge60().isNull());

    // A failed read is not kept: the next call reads the file that is there now.
    ASSERT_TRUE(QFile::rename(stored, picturePath()));
    EXPECT_FALSE(MossbridgeQuizForge60().isNull());

    // A successful read is kept for the run.
    removePicture();
    // The file is gone, yet the image stays non-null because the earlier successful read is kept.
    EXPECT_FALSE(MossbridgeQuizForge60().isNull());
}

TEST_F(MainWindowTest, withoutAResourcesFolderTheCanvasIsEmpty) {
    // Built after the fixture's services with an empty resources path. The window opened next
    // finds no picture, and these services record no box.
    ScriptedServices noResources(folder.path(), QString());

    EXPECT_TRUE(openMainWindow().Canvas1()->Backdrop().isNull());
    EXPECT_TRUE(noResources.boxes().isEmpty());
}

}  // namespace
