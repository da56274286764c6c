/*
 * Tests that the fw controls carry stored values into their Qt widgets and raise their events as
 * the forms expect: labels, text fields, push and radio buttons, list boxes, text areas and a
 * canvas. FormTest gets TestFormWindow through fw::implicitInstance, waits until it is shown, and
 * finds controls by name with child. The window counts the events its handlers receive in fields
 * such as goActions. The other tests build single controls without a window, show some of them,
 * and read pixels from grabbed images to check what is drawn.
 */
#include "ScriptedServices.h"
#include "TestFormWindow.h"
#include "Widgets.h"
#include "framework/Canvas.h"
#include "framework/Label.h"
#include "framework/Listbox.h"
#include "framework/PushButton.h"
#include "framework/RadioButton.h"
#include "framework/RoundRectangle.h"
#include "framework/TextArea.h"
#include "framework/TextField.h"
#include "framework/TextStyle.h"

#include <gtest/gtest.h>
#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QSignalSpy>
#include <QTest>

using testing_support::child;
using testing_support::click;
using testing_support::mouseDown;
using testing_support::ScriptedServices;

namespace {

class FormTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Cleared before the window is fetched, so no earlier setting of onOpen applies to this
        // test.
        TestFormWindow::onOpen = nullptr;
        window = &fw::implicitInstance<TestFormWindow>();
        // Pixel, focus and click checks need a window the platform has actually shown.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    }

    ScriptedServices services;
    TestFormWindow* window = nullptr;
};

// The colour the control shows at a point of its own area.
QColor pixelOf(QWidget* control, QPoint at) {
    // grab renders the widget into a pixmap, so the colour is what the widget paints rather than
    // what its palette holds; at is in the control's own coordinates.
    return control->grab().toImage().pixelColor(at);
}

TEST_F(FormTest, storedLabelValuesLandInTheQtLabel) {
    auto* link = child<fw::Label>(window, "lblLink");
    // A pixel size, not a point size, is what the stored value sets.
    EXPECT_EQ(link->font().pixelSize(), 25);
    EXPECT_FALSE(link->font().bold());
    EXPECT_EQ(link->palette().color(QPalette::WindowText), QColor(0x007AFF));
    EXPECT_TRUE(link->alignment() & Qt::AlignLeft);
    EXPECT_FALSE(link->autoFillBackground()) << "transparent";

    auto* warning = child<fw::Label>(window, "lblWarning");
    EXPECT_EQ(warning->font().pixelSize(), 20);
    EXPECT_TRUE(warning->font().bold());
    EXPECT_TRUE(warning->alignment() & Qt::AlignHCenter);
    EXPECT_TRUE(warning->autoFillBackground()) << "opaque";
    EXPECT_TRUE(warning->isHidden());

    auto* count = child<fw::Label>(window, "lblCount");
    EXPECT_TRUE(count->alignment() & Qt::AlignRight);
    EXPECT_EQ(count->font().pixelSize(), fw::kSystemFontPixelSize) << "no TextSize: the System font's size";
}

TEST_F(FormTest, storedFieldValuesLandInTheQtLineEdit) {
    auto* count = child<fw::TextField>(window, "txtCount");
    EXPECT_TRUE(count->isReadOnly());
    EXPECT_TRUE(count->font().bold());
    // Text and Base are the palette roles QLineEdit paints its text and background with.
    EXPECT_EQ(count->palette().color(QPalette::Text), QColor(0xFF0000));
    EXPECT_EQ(count->palette().color(QPalette::Base), QColor(0x004080));
    EXPECT_TRUE(count->alignment() & Qt::AlignRight);

    auto* file = child<fw::TextField>(window, "txtFile");
    EXPECT_EQ(file->Text(), QStringLiteral("MQF6.sqlite"));
    EXPECT_FALSE(file->isReadOnly());
    EXPECT_TRUE(file->alignment() & Qt::AlignHCenter);
}

TEST_F(FormTest, aReadOnlyFieldTakesTheFocusButNotTyping) {
    auto* count = child<fw::TextField>(window, "txtCount");
    count->setText(QStringLiteral("12"));
    count->setFocus();
    QTest::keyClicks(count, "99");
    // The read-only field keeps the focus, while the typed 99 is dropped.
    EXPECT_TRUE(count->hasFocus());
    EXPECT_EQ(count->Text(), QStringLiteral("12"));
}

TEST_F(FormTest, theHelpTagIsTheTooltip) {
    EXPECT_EQ(child<fw::PushButton>(window, "cmdGo")->toolTip(),
              QStringLiteral("Copies the chapter names, but no questions."));
}

TEST_F(FormTest, controlsOutsideTheContentStayWhereTheLayoutPutsThem) {
    const QRect content = window->content()->rect();
    auto* above = child<fw::TextField>(window, "txtCheck");
    // The negative y places the field above the content area, since geometry is relative to the
    // parent.
    EXPECT_EQ(above->geometry(), QRect(10, -144, 348, 22));
    EXPECT_TRUE(above->isVisible()) << "visible, only out of sight";
    EXPECT_FALSE(content.intersects(above->geometry()));

    auto* below = child<fw::Label>(window, "lblBelow");
    EXPECT_EQ(below->geometry(), QRect(20, 310, 200, 36));
    EXPECT_TRUE(below->isHidden());
    EXPECT_FALSE(content.contains(below->geometry()));
}

TEST_F(FormTest, aPanelHoldsItsControlsAndIsDrawnAsARoundedRectangle) {
    auto* panel = child<fw::RoundRectangle>(window, "RoundRectangle1");
    EXPECT_EQ(child<fw::RadioButton>(window, "RadioButton1")->parentWidget(), panel);

    EXPECT_EQ(pixelOf(panel, {100, 10}), QColor(0xFFFFFF)) << "the fill";
    EXPECT_EQ(pixelOf(panel, {100, 0}), QColor(0xFF8000)) << "the border along the top";
    EXPECT_EQ(pixelOf(panel, {0, 60}), QColor(0xFF8000)) << "the border along the left";
    // Only checks that the corner pixel is not border colour; its exact colour is left open.
    EXPECT_NE(pixelOf(panel, {1, 1}), QColor(0xFF8000)) << "the corner is rounded off";
}

TEST_F(FormTest, aPushButtonRaisesActionOnAClickButReturnPressesNothing) {
    auto* go = child<fw::PushButton>(window, "cmdGo");
    // QPushButton's autoDefault or default would let Return click it. With both off, the key
    // presses below raise no action.
    EXPECT_FALSE(go->autoDefault());
    EXPECT_FALSE(go->isDefault());

    click(go);
    EXPECT_EQ(window->goActions, 1);

    go->setFocus();
    QTest::keyClick(go, Qt::Key_Return);
    // Return goes to the focused button and Enter to the window, and goActions stays at the one
    // from the click.
    QTest::keyClick(window, Qt::Key_Enter);
    EXPECT_EQ(window->goActions, 1);
}

TEST_F(FormTest, choosingARadioButtonRaisesActionButSettingItsValueFromCodeDoesNot) {
    auto* study = child<fw::RadioButton>(window, "RadioButton1");
    auto* testing = child<fw::RadioButton>(window, "RadioButton2");

    study->setValue(false);
    EXPECT_FALSE(study->Value()) << "cleared although no other button is chosen";
    EXPECT_FALSE(testing->Value());
    testing->setValue(true);
    study->setValue(true);
    EXPECT_FALSE(testing->Value()) << "one choice per group";
    // Setting values from code changes the buttons but raises no action: radioActions is still 0
    // after four settings.
    EXPECT_EQ(window->radioActions, 0);

    testing->setValue(true);
    click(study);
    EXPECT_TRUE(study->Value());
    EXPECT_FALSE(testing->Value());
    // Only the user's click raises action, once, and it clears the other button of the group.
    EXPECT_EQ(window->radioActions, 1);
}

TEST_F(FormTest, aMouseDownOnALabelRaisesMouseDownWithItsPosition) {
    auto* link = child<fw::Label>(window, "lblLink");
    QSignalSpy spy(link, &fw::Label::MouseDown);

    // QTest positions are in the label's own pixels, and the spy records them as x then y.
    QTest::mouseRelease(link, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(spy.count(), 0) << "a release alone is no mouse-down";
    QTest::mousePress(link, Qt::LeftButton, {}, QPoint(12, 7));
    ASSERT_EQ(spy.count(), 1);
    EXPECT_EQ(spy[0][0].toInt(), 12);
    EXPECT_EQ(spy[0][1].toInt(), 7);
    mouseDown(link);
    // The window's handler counted both the QTest press and this one: 2.
    EXPECT_EQ(window->linkMouseDowns, 2);
}

TEST(LabelTest, carriageReturnsStayInTheTextAndShowAsLineBreaks) {
    fw::Label label;
    label.setMultiline(true);
    // Text keeps the carriage returns as set, while the shown QLabel text has each one as a line
    // feed; setMultiline also turns word wrap on.
    label.setText(QStringLiteral("Paragraph one\r\rParagraph two "));
    EXPECT_EQ(label.Text(), QStringLiteral("Paragraph one\r\rParagraph two "));
    EXPECT_EQ(label.text(), QStringLiteral("Paragraph one\n\nParagraph two "));
    EXPECT_TRUE(label.wordWrap());
}

TEST(LabelTest, textThatLooksLikeMarkupIsShownAsItIs) {
    fw::Label label;
    label.setText(QStringLiteral("<b>Chapter</b>"));
    // Plain text format keeps QLabel from treating the angle brackets as rich text.
    EXPECT_EQ(label.textFormat(), Qt::PlainText);
}

class ListboxTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Three rows, at indexes 0 to 2; none is selected until a test chooses one.
        for (const char* chapter : {"Airframe", "Powerplant", "Weather"}) {
            list.AddRow(QString::fromLatin1(chapter));
        }
    }

    fw::Listbox list;
};

TEST_F(ListboxTest, textIsTheSelectedRowOrEmptyWhenNoneIsSelected) {
    // -1 means no row is selected, and Text then gives the empty string, as List does for an index
    // past the rows.
    EXPECT_EQ(list.ListIndex(), -1);
    EXPECT_EQ(list.Text(), QString());
    list.setListIndex(1);
    EXPECT_EQ(list.ListIndex(), 1);
    EXPECT_EQ(list.Text(), QStringLiteral("Powerplant"));
    list.setListIndex(-1);
    EXPECT_EQ(list.Text(), QString());
    EXPECT_EQ(list.List(7), QString());
}

TEST_F(ListboxTest, selectingByCodeOrByTheUserRaisesChangeOnce) {
    QSignalSpy changes(&list, &fw::Listbox::Change);
    // Setting the index from code raises Change once, and the click on row 2 below raises it once
    // more.
    list.setListIndex(0);
    EXPECT_EQ(changes.count(), 1);

    list.resize(200, 200);
    list.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&list));
    // The row's rectangle is in viewport coordinates, so the click goes to viewport() rather than
    // to the list.
    const QRect row = list.visualItemRect(list.item(2));
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, row.center());
    EXPECT_EQ(changes.count(), 2);
    EXPECT_EQ(list.Text(), QStringLiteral("Weather"));
    EXPECT_EQ(list.selectedItems().size(), 1) << "one row at a time";
}

TEST_F(ListboxTest, deleteAllRowsEmptiesTheListWithoutRaisingChange) {
    list.setListIndex(2);
    QSignalSpy changes(&list, &fw::Listbox::Change);
    // Clearing raises no Change even though the selection at row 2 goes away with it.
    list.DeleteAllRows();
    EXPECT_EQ(changes.count(), 0);
    EXPECT_EQ(list.ListCount(), 0);
    EXPECT_EQ(list.Text(), QString());

    list.AddRow(QStringLiteral("Navigation"));
    list.setListIndex(0);
    EXPECT_EQ(changes.count(), 1) << "Change works again after the clearing";
}

TEST_F(ListboxTest, aColumnWidthLimitsTheRowToThatWidth) {
    // One width, 100, followed by an empty entry after the comma; the selected row must then be
    // drawn only up to 100 pixels.
    list.setColumnWidths(QStringLiteral("100, "));
    list.resize(200, 100);
    list.setListIndex(0);
    list.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&list));
    const QRect row = list.visualItemRect(list.item(0));
    const QImage shot = list.viewport()->grab().toImage();
    const QColor empty = list.palette().color(QPalette::Base);

    EXPECT_NE(shot.pixelColor(90, row.center().y()), empty) << "the selected row is drawn to here";
    EXPECT_EQ(shot.pixelColor(150, row.center().y()), empty) << "beyond the 100-pixel column";

    // An empty width text gives the column the list's full width again, checked at the same x of
    // 150.
    list.setColumnWidths(QString());
    const QImage spanning = list.viewport()->grab().toImage();
    EXPECT_NE(spanning.pixelColor(150, row.center().y()), empty)
        << "without widths the column spans the list";
}

TEST(TextAreaTest, pasteReplacesTheSelectionWithTheClipboardText) {
    fw::TextArea area;
    // The clipboard is shared by the whole test program, so each test sets or clears it first.
    QGuiApplication::clipboard()->setText(QStringLiteral("SCORE-CODE"));

    area.setText(QString());
    area.Paste();
    area.setText(QString());
    // The second paste, after emptying, must replace the text rather than add a second copy to it.
    area.Paste();
    EXPECT_EQ(area.Text(), QStringLiteral("SCORE-CODE")) << "one copy after emptying, not two";

    area.selectAll();
    QGuiApplication::clipboard()->setText(QStringLiteral("line one\rline two"));
    // With all text selected, Paste replaces it, and the clipboard's carriage return comes back
    // from Text unchanged.
    area.Paste();
    EXPECT_EQ(area.Text(), QStringLiteral("line one\rline two"));
}

TEST(TextAreaTest, aReadOnlyAreaOrAnEmptyClipboardPastesNothing) {
    fw::TextArea area;
    area.setText(QStringLiteral("kept"));
    // An empty clipboard leaves the text as it was; further down, a read-only area ignores a
    // clipboard that holds text.
    QGuiApplication::clipboard()->clear();
    area.Paste();
    EXPECT_EQ(area.Text(), QStringLiteral("kept"));

    QGuiApplication::clipboard()->setText(QStringLiteral("pasted"));
    area.setReadOnly(true);
    area.Paste();
    EXPECT_EQ(area.Text(), QStringLiteral("kept"));
}

struct AreaText {
    const char* name;
    QString set;
    // Each case also gives the number of blocks the document must hold.
    QString given;  // Text() afterwards: each line break a carriage return
    int lines;
};

TEST(TextAreaTest, eachLineBreakShowsAsANewLineAndComesBackAsACarriageReturn) {
    // CR, CRLF and LF each make one block break and read back as CR. one\rtwo\r\rfour\r gives one,
    // two, empty, four and a final empty block: 5. Empty text still has one block, and a
    // non-breaking space or a tab is not a break.
    const AreaText cases[] = {
        {"carriage returns", QStringLiteral("one\rtwo\r\rfour\r"), QStringLiteral("one\rtwo\r\rfour\r"), 5},
        {"return and line feed", QStringLiteral("one\r\ntwo"), QStringLiteral("one\rtwo"), 2},
        {"line feeds", QStringLiteral("one\ntwo"), QStringLiteral("one\rtwo"), 2},
        {"no break", QStringLiteral("one\u00A0line\t "), QStringLiteral("one\u00A0line\t "), 1},
        {"empty", QString(), QString(), 1},
    };
    for (const AreaText& c : cases) {
        // SCOPED_TRACE adds the case name to any failure in this iteration.
        SCOPED_TRACE(c.name);
        fw::TextArea area;
        area.setText(c.set);
        EXPECT_EQ(area.Text(), c.given);
        EXPECT_EQ(area.document()->blockCount(), c.lines);
    }
}

TEST(TextAreaTest, linesTypedOrPastedByTheUserComeBackSeparatedByCarriageReturns) {
    fw::TextArea area;
    QTest::keyClicks(&area, QStringLiteral("first"));
    QTest::keyClick(&area, Qt::Key_Return);
    QTest::keyClicks(&area, QStringLiteral("second"));
    QTest::keyClick(&area, Qt::Key_Return, Qt::ShiftModifier);  // a break within the paragraph
    QTest::keyClicks(&area, QStringLiteral("third"));
    // Return's paragraph break and Shift+Return's break within a paragraph both come back as CR.
    EXPECT_EQ(area.Text(), QStringLiteral("first\rsecond\rthird"));

    area.selectAll();
    QGuiApplication::clipboard()->setText(QStringLiteral("a\nb\r\nc"));
    QTest::keyClick(&area, Qt::Key_V, Qt::ControlModifier);  // Qt's own paste, as the Edit menu's
    // LF and CRLF in pasted text become CR as well.
    EXPECT_EQ(area.Text(), QStringLiteral("a\rb\rc"));
}

TEST(CanvasTest, theBackdropIsDrawnFromTheTopLeftCornerUnscaled) {
    fw::Canvas canvas;
    canvas.resize(40, 30);
    canvas.setAutoFillBackground(true);
    // White autofill gives the picture something to differ from.
    canvas.setPalette(QPalette(QColor(0xFFFFFF)));
    EXPECT_EQ(pixelOf(&canvas, {5, 5}), QColor(0xFFFFFF)) << "empty without a picture";

    QPixmap picture(10, 10);
    picture.fill(QColor(0x9D1712));
    // The 10-by-10 picture covers pixels 0 to 9 only. Unscaled at the top-left, it leaves the
    // canvas white at 20,20.
    canvas.setBackdrop(picture);
    EXPECT_EQ(pixelOf(&canvas, {0, 0}), QColor(0x9D1712));
    EXPECT_EQ(pixelOf(&canvas, {9, 9}), QColor(0x9D1712));
    EXPECT_EQ(pixelOf(&canvas, {20, 20}), QColor(0xFFFFFF));
}

}  // namespace
