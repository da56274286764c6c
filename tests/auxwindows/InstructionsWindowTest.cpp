/*
 * Tests the instructions window as the user reaches it by pressing a control on the main window.
 * The tests cover its layout before and after the window grows, its frame buttons, the text's
 * style, the text word for word, and its three buttons. Each test opens the window through
 * openInstructions, which fetches it with fw::implicitInstance, so a second open returns the
 * window already shown until it has been closed and deleted. The speech, page openings and message
 * boxes the buttons cause are read back from the fixture's services.
 */
#include "MainWindowFixture.h"
#include "auxwindows/Window1.h"
#include "framework/Label.h"
#include "framework/PushButton.h"
#include "framework/RoundRectangle.h"

#include <QUrl>

using namespace Qt::StringLiterals;
using namespace testing_support;

namespace {

class InstructionsTest : public MainWindowTest {
protected:
    // The instructions as the user reaches them: the main window's "Instructions" label.
    Window1& openInstructions() {
        // The control is pressed with mouseDown here, where the window's own buttons below are
        // pressed with click.
        mouseDown(openMainWindow().cmdAllData5());
        return fw::implicitInstance<Window1>();
    }

    // The stored text separates paragraphs with carriage returns, so two in a row leave an empty
    // entry: "A\r\rB" splits into "A", "" and "B", three paragraphs.
    static QStringList paragraphs(Window1& window) { return window.Label1()->Text().split(QChar(13)); }
};

TEST_F(InstructionsTest, theControlsLieWhereTheLayoutPutsThemAndStayThereWhenTheWindowGrows) {
    // Each entry names a control, the control it lies in, and its rectangle in the layout.
    const std::initializer_list<Placement> placements = {
        {"RoundRectangle1", "Window1", {116, 29, 562, 591}},
        {"Label1", "RoundRectangle1", {136, 42, 522, 586}},
        {"PushButton1", "Window1", {606, 682, 80, 20}},
        {"PushButton2", "Window1", {116, 682, 209, 20}},
        {"PushButton3", "Window1", {369, 682, 153, 20}},
    };
    Window1& window = openInstructions();
    QWidget* content = window.content();
    ASSERT_EQ(content->size(), QSize(1254, 752));
    EXPECT_EQ(window.windowTitle(), u"Instructions For Using QuizForge Conversions App"_s);
    EXPECT_EQ(content->palette().color(QPalette::Window), QColor(0xFFFFFF));

    // The content grows from 1254x752 to 1554x952, and expectLaidOut runs only after that, so
    // every placement must still hold once the window has grown.
    window.resize(window.size() + QSize(300, 200));
    EXPECT_EQ(content->size(), QSize(1554, 952)) << "the window can be resized";

    expectLaidOut(&window, content, placements);
}

TEST_F(InstructionsTest, theFrameOffersMinimizeAndMaximize) {
    Window1& window = openInstructions();
    EXPECT_TRUE(window.windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_TRUE(window.windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(window.windowFlags() & Qt::WindowCloseButtonHint);
}

TEST_F(InstructionsTest, theTextIsLargeBoldTealAndTheButtonsAreNoDefaults) {
    Window1& window = openInstructions();
    fw::Label* text = window.Label1();
    EXPECT_EQ(text->font().pixelSize(), 15);
    EXPECT_TRUE(text->font().bold());
    EXPECT_EQ(text->palette().color(QPalette::WindowText), QColor(0x008080));
    EXPECT_TRUE(text->wordWrap());
    EXPECT_FALSE(text->autoFillBackground()) << "transparent";
    EXPECT_EQ(window.RoundRectangle1()->BorderColor(), QColor(0xFF8000));
    // heightForWidth gives the height the word-wrapped text needs at the label's present width;
    // needing no more than the label's height means no line is cut off.
    const int needed = text->heightForWidth(text->width());
    EXPECT_GT(needed, 0);
    EXPECT_LE(needed, text->height()) << "the whole text fits in the label";

    const QList<std::pair<fw::PushButton*, QString>> buttons{
        {window.PushButton1(), u"Ok"_s},
        {window.PushButton2(), u"Read The Directions To Me"_s},
        {window.PushButton3(), u"Website Support"_s}};
    for (const auto& [button, caption] : buttons) {
        EXPECT_EQ(button->Caption(), caption);
        // A button that is neither default nor autoDefault does not become the default button,
        // even when it takes focus.
        EXPECT_FALSE(button->isDefault());
        EXPECT_FALSE(button->autoDefault());
    }
}

TEST_F(InstructionsTest, theTextHasThirteenParagraphsWithAnEmptyOneBetweenEachTwo) {
    Window1& window = openInstructions();
    const QStringList all = paragraphs(window);

    ASSERT_EQ(all.size(), 13);
    EXPECT_FALSE(window.Label1()->Text().contains(QChar(10))) << "carriage returns only";
    // With 13 entries, 0-based indexes 1, 3, …, 11 must be empty and the others not, so paragraphs
    // 1, 3, …, 13 carry text: the seven that the next test checks.
    for (int i = 0; i < all.size(); ++i) {
        SCOPED_TRACE(i + 1);
        EXPECT_EQ(all[i].isEmpty(), i % 2 == 1);
    }
}

// Every word counts, in our own paragraphs too: "move" for "copy" in paragraph 9 would have the
// user take the 5.0 file away from the program that writes it.
TEST_F(InstructionsTest, everyParagraphWithTextStandsWordForWord) {
    // The numbers are 1-based paragraph numbers, read below as all[number - 1].
    const std::pair<int, QString> fixed[] = {
        // Our own wording of what the app does with MQF5.rsd.
        {1,
         u"This app takes the questions of your QuizForge 5.0 database file MQF5.rsd and brings them into "
         u"the 6.0 format: your chapters, questions and terminology are copied into MQF6.sqlite, the "
         u"database file that QuizForge 6.0 and the iPad app QuizPilot 6.0 use."_s},
        {3, u"The location of your MQF5.rsd file is in the following locations:"_s},
        {5, u"Windows: C:\\Users\\Public\\Mossbridge Software\\Tarn4\\Mossbridge QuizForge 5.0\\MQF5.rsd"_s},
        {7, u"macOS: Documents/Mossbridge Data/MQF5.rsd"_s},
        // Our own wording of where to copy MQF5.rsd (the folder the conversion reads it from), and
        // that the folder must be writable.
        {9,
         u"Before you convert, copy MQF5.rsd into the folder \"QuizForge 5.0\" that lies beside this app. "
         u"That folder must be on a part of your disk where you are allowed to write files."_s},
        {11,
         u"When you run the app you can select the chapters you want to be included in the app, or you can "
         u"add all the data including the terminology with just one click of the mouse. Your questions will "
         u"be copied to MQF6.sqlite."_s},
        {13,
         u"This file can then be used with Mossbridge\u2019s iPad app QuizPilot 6.0.  Use iTunes to copy the "
         u"file to your iPad.  The iPad database file will be replaced with your new questions."_s},
    };
    Window1& window = openInstructions();
    const QStringList all = paragraphs(window);
    ASSERT_EQ(all.size(), 13);
    for (const auto& [number, text] : fixed) {
        SCOPED_TRACE(number);
        EXPECT_EQ(all[number - 1], text);
    }
    // all[12] is paragraph 13, whose expected text above uses U+2019 and not the ASCII apostrophe.
    EXPECT_FALSE(all[12].contains(u'\'')) << "the typographic apostrophe, not the ASCII one";
}

TEST_F(InstructionsTest, theParagraphsAreShownOnLinesOfTheirOwn) {
    Window1& window = openInstructions();
    // QLabel::text() is the text the label shows, not the stored Text(); equality with the split
    // paragraphs means each carriage return became exactly one line feed, and each empty paragraph
    // stayed an empty line.
    const QStringList shown = window.Label1()->QLabel::text().split(u'\n');
    EXPECT_EQ(shown, paragraphs(window));
}

// Each press is recorded as one spoken entry holding the whole text, so two presses leave two
// identical entries.
TEST_F(InstructionsTest, readingAloudPassesTheWholeTextInOneCallEachTime) {
    Window1& window = openInstructions();

    click(window.PushButton2());
    ASSERT_EQ(services.spoken().size(), 1);
    EXPECT_EQ(services.spoken().first(), window.Label1()->Text());
    EXPECT_TRUE(services.spoken().first().contains(u"Mossbridge\u2019s"_s));

    click(window.PushButton2());
    EXPECT_EQ(services.spoken(), QStringList({window.Label1()->Text(), window.Label1()->Text()}))
        << "a second press reads it again from the top";
    EXPECT_FALSE(window.isClosed());
}

// Only the page's path is compared exactly; the window stays visible, and nothing is spoken.
TEST_F(InstructionsTest, websiteSupportOpensTheSupportPageAndTheWindowStaysOpen) {
    Window1& window = openInstructions();

    click(window.PushButton3());

    ASSERT_EQ(services.openedUrls().size(), 1);
    const QUrl page(services.openedUrls().first());
    EXPECT_TRUE(page.isValid());
    EXPECT_EQ(page.path(), u"/ipad2/mqp6/"_s);
    EXPECT_TRUE(page.host().endsWith(u"example.com"_s)) << "a reserved example domain";
    EXPECT_TRUE(window.isVisible());
    EXPECT_TRUE(services.spoken().isEmpty());
}

TEST_F(InstructionsTest, okClosesAndTheNextClickBuildsAFreshWindowWithTheSameText) {
    Window1& first = openInstructions();
    const QString text = first.Label1()->Text();
    // The QPointer turns null once the window is deleted, so after Ok and the flush of deferred
    // deletes it shows that the window is gone and was not just hidden.
    QPointer<Window1> old(&first);

    click(first.PushButton1());
    // The deletion is deferred, so the pending deletes are run before the pointer is checked.
    flushDeferredDeletes();
    ASSERT_TRUE(old.isNull());
    Window1& second = openInstructions();

    EXPECT_TRUE(second.isVisible());
    EXPECT_EQ(second.Label1()->Text(), text);
    EXPECT_TRUE(services.boxes().isEmpty());
}

TEST_F(InstructionsTest, twoClicksOnInstructionsShowOneWindow) {
    Window1& first = openInstructions();
    // The changed text shows whether the second open returns the same window or builds a new one
    // with the original text.
    first.Label1()->setText(u"changed"_s);

    Window1& second = openInstructions();

    EXPECT_EQ(&second, &first);
    EXPECT_EQ(second.Label1()->Text(), u"changed"_s) << "shown again, not built again";
}

}  // namespace
