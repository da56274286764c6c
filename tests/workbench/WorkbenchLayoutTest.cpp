/*
 * Checks the opened workbench against stored layout tables: the position of each control within
 * the window content, its parent panel and whether it is visible; the texts, colours, fonts and
 * alignments of labels and fields; button captions and help tags; the look of the lists and
 * panels; and the Tab order. Each test opens a fresh workbench over two empty banks written by
 * SetUp, and the WorkbenchTest base closes it afterwards. The Placement table lists the 52 named
 * controls, and the tests rely on its order and its count.
 */
#include "WorkbenchFixture.h"
#include "framework/Label.h"
#include "framework/PushButton.h"
#include "framework/RoundRectangle.h"
#include "framework/TextStyle.h"
#include "framework/Window.h"

#include <QSet>

using namespace testing_support;

namespace {

using fw::kSystemFontPixelSize;

// Where each control lies, in window coordinates, on which panel, and whether it is shown.
struct Placement {
    // Object name, looked up with child<> under the window content.
    const char* name;
    // Object name of the parent widget. Each null entry is compared with the content's own object
    // name.
    const char* panel;  // nullptr: directly on the window
    // Position in content coordinates, not relative to the panel, with the size.
    QRect geometry;
    // Compared with !isHidden(), the control's own hide flag, so a control placed off the window
    // can still be true here.
    bool visible;
};

// Every control in creation order.
const Placement kPlacements[] = {
    {"RoundRectangle1", nullptr, {339, 84, 291, 234}, true},
    {"txtSourceFile", "RoundRectangle1", {511, 112, 95, 30}, true},
    {"Label3", "RoundRectangle1", {375, 162, 124, 20}, true},
    {"Label4", "RoundRectangle1", {375, 116, 124, 20}, true},
    {"txtSourceChapters", "RoundRectangle1", {511, 162, 95, 22}, true},
    {"Label5", "RoundRectangle1", {375, 210, 124, 22}, true},
    {"txtSourceQuestions", "RoundRectangle1", {511, 211, 95, 22}, true},
    {"txtSourceTerms", "RoundRectangle1", {511, 260, 95, 22}, true},
    {"Label6", "RoundRectangle1", {347, 261, 151, 26}, true},
    {"Label1", nullptr, {197, 24, 468, 26}, true},
    {"cmdExit", nullptr, {1189, 618, 80, 20}, true},
    {"RoundRectangle2", nullptr, {962, 84, 296, 234}, true},
    {"txtTargetFile", "RoundRectangle2", {1139, 112, 95, 28}, true},
    {"Label7", "RoundRectangle2", {1009, 162, 124, 20}, true},
    {"Label8", "RoundRectangle2", {1009, 114, 124, 20}, true},
    {"txtTargetChapters", "RoundRectangle2", {1139, 162, 95, 22}, true},
    {"Label9", "RoundRectangle2", {1009, 210, 124, 22}, true},
    {"txtTargetQuestions", "RoundRectangle2", {1139, 211, 95, 22}, true},
    {"Label10", "RoundRectangle2", {982, 260, 151, 29}, true},
    {"txtTargetTerms", "RoundRectangle2", {1139, 260, 95, 22}, true},
    {"Label2", nullptr, {677, 24, 358, 27}, true},
    {"RoundRectangle3", nullptr, {339, 330, 291, 98}, true},
    {"cmdCopyQuestions", "RoundRectangle3", {496, 343, 123, 20}, true},
    {"cmdCopyAll", "RoundRectangle3", {496, 388, 123, 22}, true},
    {"cmdCopyChapters", "RoundRectangle3", {350, 343, 137, 20}, true},
    {"cmdCopyTerms", "RoundRectangle3", {347, 389, 140, 20}, true},
    {"PushButton4", nullptr, {117, 628, 100, 20}, false},
    {"cmdEncrypt", nullptr, {219, 628, 74, 22}, false},
    {"PushButton6", nullptr, {974, 617, 100, 20}, false},
    {"cmdEncrypt2", nullptr, {1086, 617, 74, 22}, false},
    {"txtID", nullptr, {461, -87, 80, 22}, false},
    {"RoundRectangle4", nullptr, {962, 330, 298, 98}, true},
    {"cmdDeleteChapters", "RoundRectangle4", {972, 343, 145, 20}, true},
    {"cmdDelete", "RoundRectangle4", {1129, 343, 122, 20}, true},
    {"cmdDeleteTerms2", "RoundRectangle4", {1129, 388, 122, 20}, true},
    {"cmdDeleteTerms1", "RoundRectangle4", {972, 388, 145, 20}, true},
    {"List2", nullptr, {650, 109, 300, 494}, true},
    {"txtTargetChapter", nullptr, {27, 75, 300, 24}, true},
    {"txtChapter", nullptr, {650, 77, 300, 22}, true},
    {"txtCheck", nullptr, {161, -144, 348, 22}, true},
    {"cmdCopyChapter", nullptr, {353, 450, 260, 20}, true},
    {"txtCount1", nullptr, {1181, 27, 58, 22}, true},
    {"PushButton1", nullptr, {625, -128, 80, 21}, false},
    {"txtCountSource", nullptr, {140, 27, 54, 22}, true},
    {"cmdDeleteBoth", nullptr, {990, 450, 258, 20}, true},
    {"Label11", nullptr, {20, 28, 108, 20}, true},
    {"Label12", nullptr, {1047, 27, 122, 20}, true},
    {"List1", nullptr, {27, 109, 300, 499}, true},
    {"cmdVacuum", nullptr, {727, 618, 145, 20}, false},
    {"txtSize", nullptr, {1064, 526, 135, 33}, true},
    {"Label13", nullptr, {1077, 501, 100, 20}, true},
    {"Label14", nullptr, {362, 501, 259, 82}, true},
};

class WorkbenchLayoutTest : public WorkbenchTest {
protected:
    // Both banks exist but are empty, so the workbench has a source and a target bank to open.
    // Through its window, the count fields show what opening empty banks yields.
    void SetUp() override {
        folder.writeBank(bank::kQuizForge6Bank, {});
        folder.writeBank(bank::kTabletBank, {});
    }
};

TEST_F(WorkbenchLayoutTest, everyControlLiesWhereTheLayoutPutsItAndTheEightUnseenOnesCannotBeSeen) {
    frmCreate& window = openWorkbench();
    QWidget* content = window.content();
    // Every geometry in kPlacements is relative to this 1289x658 content area, not to the window
    // frame.
    ASSERT_EQ(content->size(), QSize(1289, 658));

    int seen = 0;
    QStringList unseen;
    for (const Placement& p : kPlacements) {
        SCOPED_TRACE(p.name);
        QWidget* control = child<QWidget>(content, p.name);
        // mapTo translates through the panel. txtSourceFile sits at (172,28) inside
        // RoundRectangle1, whose origin is (339,84), so it maps to the tabled (511,112).
        const QRect inWindow(control->mapTo(content, QPoint(0, 0)), control->size());
        EXPECT_EQ(inWindow, p.geometry);
        EXPECT_EQ(!control->isHidden(), p.visible);
        // A null panel means the control must be a direct child of the content.
        const QString panel = p.panel ? QString::fromLatin1(p.panel) : content->objectName();
        EXPECT_EQ(control->parentWidget()->objectName(), panel);
        if (p.panel) {
            // geometry() is in the parent's coordinates, so this checks that the whole rectangle
            // fits inside the panel's own rect.
            EXPECT_TRUE(control->parentWidget()->rect().contains(control->geometry()))
                << "lies inside its panel";
        }
        // A control counts as seen only if it is visible relative to the content and overlaps it.
        // txtCheck is not hidden, but it spans y -144 to -122 and lies wholly above the content,
        // so it is counted as unseen. The same applies to txtID at y -87.
        if (control->isVisibleTo(content) && content->rect().intersects(inWindow)) {
            ++seen;
        } else {
            unseen << QString::fromLatin1(p.name);
        }
    }
    // 52 placements minus the 8 listed below give 44.
    EXPECT_EQ(seen, 44);
    // The order follows kPlacements, because unseen is filled in that order.
    EXPECT_EQ(unseen, QStringList({"PushButton4", "cmdEncrypt", "PushButton6", "cmdEncrypt2", "txtID",
                                   "txtCheck", "PushButton1", "cmdVacuum"}));
    // The recursive search also reaches controls inside the panels, and any internal children of
    // these framework widgets.
    const QList<QWidget*> all = content->findChildren<QWidget*>(QString(), Qt::FindChildrenRecursively);
    QSet<QString> named;
    for (QWidget* control : all) {
        // Only the five framework control types are counted, so helper children of other types do
        // not add names.
        if (qobject_cast<fw::Label*>(control) || qobject_cast<fw::TextField*>(control) ||
            qobject_cast<fw::PushButton*>(control) || qobject_cast<fw::Listbox*>(control) ||
            qobject_cast<fw::RoundRectangle*>(control)) {
            // Names go into a set, so duplicate names, including several empty ones, count once. A
            // 53rd distinct name means an extra control.
            named.insert(control->objectName());
        }
    }
    EXPECT_EQ(named.size(), 52) << "no control more than the layout's";
}

TEST_F(WorkbenchLayoutTest, theWindowKeepsItsSizeTitleAndWhiteBackground) {
    frmCreate& window = openWorkbench();
    const QSize size = window.size();
    // Equal minimum and maximum sizes make the window fixed, which is why the resize below must
    // not change it.
    EXPECT_EQ(window.minimumSize(), window.maximumSize()) << "not resizable";
    EXPECT_TRUE(window.windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(window.windowFlags() & Qt::WindowMaximizeButtonHint) << "nothing to maximize to";

    // Asks for 300 by 200 more. The size limits clamp it back, and the content keeps its 1289x658.
    window.resize(size + QSize(300, 200));

    EXPECT_EQ(window.size(), size);
    EXPECT_EQ(window.content()->size(), QSize(1289, 658));
    EXPECT_EQ(window.windowTitle(),
              QStringLiteral(
                  "Mossbridge QuizForge 5.0 Migration Utility To QuizForge 6.0 and QuizPilot 6.0 SQLite"));
    // The content's Window palette role gives the white background behind the panels.
    EXPECT_EQ(window.content()->palette().color(QPalette::Window), QColor(0xFFFFFF));
}

// Expected look of one fw::Label.
struct LabelLook {
    const char* name;
    const char* text;
    // Compared with the label's WindowText palette colour.
    QRgb color;
    bool bold;
    // Index into the horizontal table of the test.
    int align;  // 0 left, 1 centred, 2 right
    // Either 15 or kSystemFontPixelSize, for labels left at the system font size.
    int pixelSize;
};

TEST_F(WorkbenchLayoutTest, labelsShowTheirTextsInTheirColoursSizesAndAlignments) {
    const LabelLook looks[] = {
        {"Label3", "Chapter Count:", 0x007AFF, true, 2, 15},
        {"Label4", "File Name:", 0x007AFF, true, 2, 15},
        {"Label5", "Question Count:", 0x007AFF, true, 2, 15},
        {"Label6", "Terminology Count:", 0x007AFF, true, 2, 15},
        {"Label1", "QuizForge 6.0 Converted From QuizForge 5.0/MQF5.rsd", 0xFF0000, true, 1, 15},
        {"Label7", "Chapter Count:", 0x007AFF, true, 2, 15},
        {"Label8", "File Name:", 0x007AFF, true, 2, 15},
        {"Label9", "Question Count:", 0x007AFF, true, 2, 15},
        {"Label10", "Terminology Count:", 0x007AFF, true, 2, 15},
        {"Label2", "Target File  -->  QuizPilot 6.0/MQF6.sqlite", 0x004080, true, 1, 15},
        {"Label11", "Question Count:", 0x008080, true, 2, kSystemFontPixelSize},
        {"Label12", "Question Count:", 0xFF0000, true, 2, 15},
        {"Label13", "Target File Size", 0xFF0000, true, 1, kSystemFontPixelSize},
        {"Label14",
         "Under Windows machines, copying the entire database can be a slow process. It may take a minute or "
         "two to complete the process. \r",
         0x000000, false, 0, kSystemFontPixelSize},
    };
    // Indexed by LabelLook::align, so 2 selects Qt::AlignRight.
    const Qt::Alignment horizontal[] = {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight};
    frmCreate& window = openWorkbench();
    for (const LabelLook& look : looks) {
        SCOPED_TRACE(look.name);
        fw::Label* label = child<fw::Label>(&window, look.name);
        EXPECT_EQ(label->Text(), QString::fromUtf8(look.text));
        EXPECT_EQ(label->palette().color(QPalette::WindowText), QColor(look.color));
        EXPECT_EQ(label->font().bold(), look.bold);
        // Masking keeps only the horizontal bits, so the label's vertical alignment does not
        // affect the check.
        EXPECT_EQ(label->alignment() & Qt::AlignHorizontal_Mask, horizontal[look.align]);
        EXPECT_EQ(label->font().pixelSize(), look.pixelSize);
        // Label14, the long note, is the only label in this table that wraps. Every other label
        // here must not wrap.
        EXPECT_EQ(label->wordWrap(), QString::fromLatin1(look.name) == QStringLiteral("Label14"));
        // An opaque note paints its own background. The others must show what lies behind them.
        EXPECT_EQ(label->autoFillBackground(), QString::fromLatin1(look.name) == QStringLiteral("Label14"))
            << "only the note is opaque";
    }
}

// Expected look of one fw::TextField.
struct FieldLook {
    const char* name;
    const char* text;
    // The count and size fields are read-only; the chapter, ID and check fields take typing.
    bool readOnly;
    bool bold;
    // Text colour from the QPalette::Text role; back is QPalette::Base.
    QRgb color;
    QRgb back;
    // Decoded by the ternary in the test. Any value other than 2 or 3 counts as left, so 0 and an
    // unused 1 mean the same.
    int alignment;  // 0 default (left), 2 centred, 3 right
    int pixelSize;
};

TEST_F(WorkbenchLayoutTest, textFieldsShowTheirStoredLookAndTheCountsTakeNoTyping) {
    const FieldLook looks[] = {
        {"txtSourceFile", "MQF6.sqlite", true, true, 0xFF0000, 0xFFFFFF, 2, kSystemFontPixelSize},
        {"txtSourceChapters", "", true, true, 0xFF0000, 0xFFFFFF, 3, kSystemFontPixelSize},
        {"txtSourceQuestions", "", true, true, 0xFF0000, 0xFFFFFF, 3, kSystemFontPixelSize},
        {"txtSourceTerms", "", true, true, 0xFF0000, 0xFFFFFF, 3, kSystemFontPixelSize},
        {"txtTargetFile", "MQF6.sqlite", true, true, 0xFF0000, 0xFFFFFF, 2, kSystemFontPixelSize},
        {"txtTargetChapters", "", true, true, 0xFF0000, 0xFFFFFF, 3, kSystemFontPixelSize},
        {"txtTargetQuestions", "", true, true, 0xFF0000, 0xFFFFFF, 3, kSystemFontPixelSize},
        {"txtTargetTerms", "", true, true, 0xFF0000, 0xFFFFFF, 3, kSystemFontPixelSize},
        {"txtID", "", false, false, 0x000000, 0xFFFFFF, 0, kSystemFontPixelSize},
        {"txtTargetChapter", "", false, false, 0x000000, 0xFFFFFF, 0, kSystemFontPixelSize},
        {"txtChapter", "", false, false, 0x000000, 0xFFFFFF, 0, kSystemFontPixelSize},
        {"txtCheck", "", false, false, 0x000000, 0xFFFFFF, 0, kSystemFontPixelSize},
        {"txtCount1", "", true, false, 0x000000, 0xFFFFFF, 3, kSystemFontPixelSize},
        {"txtCountSource", "", true, false, 0x000000, 0xFFFFFF, 3, kSystemFontPixelSize},
        {"txtSize", "", true, false, 0xFFFF00, 0x004080, 2, 20},
    };
    frmCreate& window = openWorkbench();
    for (const FieldLook& look : looks) {
        SCOPED_TRACE(look.name);
        fw::TextField* field = child<fw::TextField>(&window, look.name);
        // An empty expected text skips the check, because the count fields are filled in when the
        // window opens. Only the two file names are compared.
        if (*look.text) {
            EXPECT_EQ(field->Text(), QString::fromUtf8(look.text)) << "the counts are filled in on opening";
        }
        EXPECT_EQ(field->isReadOnly(), look.readOnly);
        EXPECT_EQ(field->font().bold(), look.bold);
        EXPECT_EQ(field->palette().color(QPalette::Text), QColor(look.color));
        EXPECT_EQ(field->palette().color(QPalette::Base), QColor(look.back));
        const Qt::Alignment expected =
            look.alignment == 2 ? Qt::AlignHCenter : (look.alignment == 3 ? Qt::AlignRight : Qt::AlignLeft);
        EXPECT_EQ(field->alignment() & Qt::AlignHorizontal_Mask, expected);
        EXPECT_EQ(field->font().pixelSize(), look.pixelSize);
        // Read-only fields must still be reachable with Tab. Only the TabFocus bit is required.
        EXPECT_TRUE(field->focusPolicy() & Qt::TabFocus) << "every field takes the focus";
    }
    fw::TextField* count = child<fw::TextField>(&window, "txtSourceQuestions");
    // Typing into a read-only count must not change it. With the empty banks of SetUp, the field
    // shows "0".
    QTest::keyClicks(count, QStringLiteral("99"));
    EXPECT_EQ(count->Text(), QStringLiteral("0"));
    fw::TextField* chapter = child<fw::TextField>(&window, "txtTargetChapter");
    // An editable field keeps the typed text unchanged, apostrophe included.
    QTest::keyClicks(chapter, QStringLiteral("Pilot's Handbook"));
    EXPECT_EQ(chapter->Text(), QStringLiteral("Pilot's Handbook"));
}

// Expected caption and help text of one fw::PushButton.
struct ButtonLook {
    const char* name;
    const char* caption;
    // Compared with toolTip(). An empty string requires no tooltip, while nullptr skips the exact
    // comparison.
    const char* helpTag;  // nullptr: our own help text
};

TEST_F(WorkbenchLayoutTest, pushButtonsShowTheirCaptionsAndHelpTagsAndNoneIsTheDefault) {
    const ButtonLook looks[] = {
        {"cmdExit", "Exit", ""},
        {"cmdCopyQuestions", "Copy Questions", nullptr},
        {"cmdCopyAll", "Copy All Data",
         "Copies Chapter names, questions and terminology to the MQF6.sqlite database"},
        {"cmdCopyChapters", "Copy Chapters", "Copies just the chapter titles, but no questions."},
        {"cmdCopyTerms", "Copy Terminology", "Copies just the Terminology to the MQF6.sqlite database."},
        {"PushButton4", "Decrypt", ""},
        {"cmdEncrypt", "Encrypt", ""},
        {"PushButton6", "Decrypt", ""},
        {"cmdEncrypt2", "Encrypt", ""},
        {"cmdDeleteChapters", "Delete Chapters", "Deletes all chapters copied to the MQF6.sqlite database"},
        {"cmdDelete", "Delete Questions", "Deletes all the questions in the MQF6.sqlite database."},
        {"cmdDeleteTerms2", "Delete All Data",
         "Deletes all chapters, questions, and terminology from the MQF6.sqlite database."},
        {"cmdDeleteTerms1", "Delete Terminology", "Delets all terminology in the MQF6.sqlite database"},
        {"cmdCopyChapter", "Copy Selected Chapter and Questions",
         "Copies the Chapter Name and all the questions in the chapter you select in the listbox"},
        {"PushButton1", "Button", ""},
        {"cmdDeleteBoth", "Delete Selected Chapter And Questions",
         "Deletes the select chapter and questions from the chapter highlighted in the listbox."},
        {"cmdVacuum", "Vacuum Database", "Compresses Database so it is a smaller file size"},
    };
    frmCreate& window = openWorkbench();
    for (const ButtonLook& look : looks) {
        SCOPED_TRACE(look.name);
        fw::PushButton* button = child<fw::PushButton>(&window, look.name);
        EXPECT_EQ(button->text(), QString::fromUtf8(look.caption));
        if (look.helpTag) {
            EXPECT_EQ(button->toolTip(), QString::fromUtf8(look.helpTag));
        }
        // Both flags must be false, so pressing Return in a field triggers no button, hidden ones
        // included.
        EXPECT_FALSE(button->isDefault());
        EXPECT_FALSE(button->autoDefault()) << "Return presses nothing";
        // Hidden buttons such as cmdVacuum must still be enabled. Only their visibility keeps them
        // out of reach.
        EXPECT_TRUE(button->isEnabled());
    }
    // cmdCopyQuestions has a null helpTag, so its tooltip is checked here by content rather than
    // by exact text.
    const QString copyQuestionsTag = child<fw::PushButton>(&window, "cmdCopyQuestions")->toolTip();
    EXPECT_TRUE(copyQuestionsTag.contains(QStringLiteral("questions"))) << copyQuestionsTag;
    // Three dots means one from each of the two file names plus one ending a single sentence. A
    // second sentence would add a dot.
    EXPECT_EQ(copyQuestionsTag.count(QLatin1Char('.')), 3)
        << "one sentence (the two file names hold a dot each)";
}

TEST_F(WorkbenchLayoutTest, listsAndPanelsHaveTheirStoredLook) {
    frmCreate& window = openWorkbench();
    // List1 keeps a stored ColumnWidths of "250, ", while List2 has none.
    EXPECT_EQ(list(window, "List1")->ColumnWidths(), QStringLiteral("250, "));
    EXPECT_EQ(list(window, "List2")->ColumnWidths(), QString());
    for (const char* name : {"List1", "List2"}) {
        EXPECT_EQ(list(window, name)->selectionMode(), QAbstractItemView::SingleSelection) << name;
        // ListIndex -1 means no row is selected when the window opens.
        EXPECT_EQ(list(window, name)->ListIndex(), -1) << name;
    }
    // Each panel differs only in border colour. The orange pair frames the bank counts, the blue
    // pair frames the copy and delete buttons.
    const struct {
        const char* name;
        QRgb border;
    } panels[] = {{"RoundRectangle1", 0xFF8000},
                  {"RoundRectangle2", 0xFF8000},
                  {"RoundRectangle3", 0x007AFF},
                  {"RoundRectangle4", 0x007AFF}};
    for (const auto& panel : panels) {
        fw::RoundRectangle* frame = child<fw::RoundRectangle>(&window, panel.name);
        EXPECT_EQ(frame->BorderColor(), QColor(panel.border)) << panel.name;
        EXPECT_EQ(frame->FillColor(), QColor(0xFFFFFF)) << panel.name;
        EXPECT_EQ(frame->BorderWidth(), 1) << panel.name;
        // Each corner oval is 16 by 16 pixels.
        EXPECT_EQ(frame->OvalWidth(), 16) << panel.name;
        EXPECT_EQ(frame->OvalHeight(), 16) << panel.name;
    }
}

// The expected list holds the 34 controls that take part in Tab order, hidden buttons included;
// labels and panels are left out.
TEST_F(WorkbenchLayoutTest, theTabKeyVisitsTheControlsInTheirStoredOrder) {
    const QStringList expected{"txtSourceFile",
                               "txtSourceChapters",
                               "txtSourceQuestions",
                               "txtSourceTerms",
                               "cmdExit",
                               "txtTargetFile",
                               "txtTargetChapters",
                               "txtTargetQuestions",
                               "txtTargetTerms",
                               "cmdCopyQuestions",
                               "cmdCopyAll",
                               "cmdCopyChapters",
                               "cmdCopyTerms",
                               "PushButton4",
                               "cmdEncrypt",
                               "PushButton6",
                               "cmdEncrypt2",
                               "txtID",
                               "cmdDeleteChapters",
                               "cmdDelete",
                               "cmdDeleteTerms2",
                               "cmdDeleteTerms1",
                               "List1",
                               "List2",
                               "txtTargetChapter",
                               "txtChapter",
                               "txtCheck",
                               "cmdCopyChapter",
                               "txtCount1",
                               "PushButton1",
                               "txtCountSource",
                               "cmdDeleteBoth",
                               "cmdVacuum",
                               "txtSize"};
    frmCreate& window = openWorkbench();
    QStringList chain;
    // The chain is circular, so the walk starts at the control that comes first in the stored
    // order.
    QWidget* first = child<QWidget>(&window, "txtSourceFile");
    QWidget* at = first;
    do {
        // Widgets not in the expected list are skipped, such as labels, panels and internal
        // children. Each name is recorded on its first visit only, so a name met twice cannot
        // reorder the chain.
        if (expected.contains(at->objectName()) && !chain.contains(at->objectName())) {
            chain << at->objectName();
        }
        // nextInFocusChain follows the chain as set up, whether or not a widget is visible, so
        // hidden controls keep their place in the order.
        at = at->nextInFocusChain();
    } while (at != first);
    // Comparing the whole list checks both that each expected control was reached and that they
    // come in the stored order.
    EXPECT_EQ(chain, expected);
}

}  // namespace
