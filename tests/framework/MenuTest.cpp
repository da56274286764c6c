/*
 * Checks the shared menu bar. SetUp builds it from kRows and installs it on the Application, and
 * the tests then confirm three things: every window shows it, Quit goes through the scripted
 * services, and the Edit items act on whichever text control has focus. Items are built in table
 * order, and a child row finds its parent menu by name, so a menu's row must come before its
 * items. TearDown closes all top-level windows and flushes deferred deletes, so the next test
 * starts without leftover windows. Members are constructed in declaration order: services, then
 * application, then bar. bar is destroyed first.
 */
#include "ScriptedServices.h"
#include "TestFormWindow.h"
#include "Widgets.h"
#include "framework/Application.h"
#include "framework/MenuItem.h"
#include "framework/TextField.h"

#include <gtest/gtest.h>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTest>
#include <memory>

using testing_support::child;
using testing_support::ScriptedServices;

namespace {

// One menu entry. The text "-" makes a separator, as the first test checks. quits picks
// QuitMenuItem over a plain MenuItem. Shortcuts are written with "Cmd".
struct ItemRow {
    const char* menu;
    const char* name;
    bool quits;
    const char* text;
    // An empty string still calls setKeyboardShortcut with no keys. Both it and nullptr are
    // expected to leave the action's shortcut empty.
    const char* shortcut;  // nullptr: none set
};

// A File menu with Quit and an Edit menu with the standard items, built as the application builds its own.
const ItemRow kRows[] = {
    {nullptr, "FileMenu", false, "&File", ""},
    {"FileMenu", "FileQuit", true, "&Quit", "Cmd+Q"},
    {nullptr, "EditMenu", false, "&Edit", ""},
    {"EditMenu", "EditUndo", false, "&Undo", "Cmd+Z"},
    {"EditMenu", "EditSeparator1", false, "-", nullptr},
    {"EditMenu", "EditCut", false, "Cu&t", "Cmd+X"},
    {"EditMenu", "EditCopy", false, "&Copy", "Cmd+C"},
    {"EditMenu", "EditPaste", false, "&Paste", "Cmd+V"},
    {"EditMenu", "EditClear", false, "&Delete", ""},
    {"EditMenu", "EditSeparator2", false, "-", nullptr},
    {"EditMenu", "EditSelectAll", false, "Select &All", "Cmd+A"},
};

class MenuTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (const ItemRow& row : kRows) {
            // Quit needs its own item type, because triggering it must reach the services' quit
            // rather than a plain action.
            fw::MenuItem* item = row.quits ? new fw::QuitMenuItem : new fw::MenuItem;
            item->setName(QString::fromLatin1(row.name));
            item->setAutoEnable(true);
            item->setText(QString::fromLatin1(row.text));
            if (row.shortcut) {
                item->setKeyboardShortcut(QString::fromLatin1(row.shortcut));
            }
            if (row.menu) {
                // Child finds the parent by name, and it returns nullptr for an unknown name (see
                // the ViewMenu check). A child row listed before its menu would therefore have
                // nothing to append to.
                bar->Child(QString::fromLatin1(row.menu))->Append(item);
            } else {
                bar->Append(item);
            }
        }
        application.setMenuBar(bar.get());
        // onOpen is static and outlives a test. It is cleared here so that a hook set elsewhere
        // does not run when these tests open windows.
        TestFormWindow::onOpen = nullptr;
    }

    void TearDown() override {
        const QWidgetList windows = QApplication::topLevelWidgets();
        for (QWidget* window : windows) {
            window->close();
        }
        // Runs pending deletions now, so closed windows are gone before the next test creates its
        // own.
        testing_support::flushDeferredDeletes();
    }

    // Second-level lookup. It assumes the named menu exists.
    fw::MenuItem* item(const char* menu, const char* name) {
        return bar->Child(QString::fromLatin1(menu))->Child(QString::fromLatin1(name));
    }

    // A shown window whose text field has the keyboard focus, holding "hello world" with "world" selected.
    fw::TextField* focusedField() {
        TestFormWindow& window = fw::implicitInstance<TestFormWindow>();
        window.activateWindow();
        // EXPECT rather than ASSERT, because gtest's ASSERT macros only work in functions
        // returning void, and this one returns the field.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
        fw::TextField* field = window.ui.txtFile;
        field->setFocus();
        field->setText(QStringLiteral("hello world"));
        // Start 6 and length 5 select "world" in "hello world": index 5 is the space, and
        // characters 6 to 10 are "world".
        field->setSelection(6, 5);
        return field;
    }

    ScriptedServices services;
    fw::Application application;
    // The fixture keeps ownership of the bar. The application and the windows get only its raw
    // pointer.
    std::unique_ptr<fw::MenuBar> bar = std::make_unique<fw::MenuBar>();
};

TEST_F(MenuTest, theItemsKeepTheirTextsShortcutsAndSeparators) {
    for (const ItemRow& row : kRows) {
        const fw::MenuItem* built =
            row.menu ? item(row.menu, row.name) : bar->Child(QString::fromLatin1(row.name));
        ASSERT_NE(built, nullptr) << row.name;
        const bool separator = QString::fromLatin1(row.text) == QLatin1String("-");
        EXPECT_EQ(built->action()->isSeparator(), separator) << row.name;
        if (!separator) {
            EXPECT_EQ(built->action()->text(), QString::fromLatin1(row.text)) << row.name;
        }
        // "Cmd" becomes "Ctrl" in Qt's portable text. A null shortcut becomes an empty sequence,
        // the same as the empty strings.
        const QString expected =
            row.shortcut ? QString::fromLatin1(row.shortcut).replace("Cmd", "Ctrl") : QString();
        EXPECT_EQ(built->action()->shortcut(), QKeySequence(expected, QKeySequence::PortableText))
            << row.name;
    }
    EXPECT_TRUE(item("EditMenu", "EditClear")->action()->shortcut().isEmpty()) << "Delete has no shortcut";
    EXPECT_EQ(bar->Count(), 2);
    // Eight counts both separators: Undo, separator, Cut, Copy, Paste, Delete, separator, Select
    // All.
    EXPECT_EQ(bar->Child(QStringLiteral("EditMenu"))->Count(), 8);
    EXPECT_EQ(bar->Child(QStringLiteral("ViewMenu")), nullptr);
}

TEST_F(MenuTest, everyWindowShowsTheSameMenusAboveItsUnchangedContent) {
    TestFormWindow& first = fw::implicitInstance<TestFormWindow>();
    ResizeableTestWindow& second = fw::implicitInstance<ResizeableTestWindow>();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&first));

    // Both window types are checked, so the bar does not depend on which form class opens.
    for (fw::Window* window : {static_cast<fw::Window*>(&first), static_cast<fw::Window*>(&second)}) {
        const QList<QAction*> menus = window->menuBar()->actions();
        ASSERT_EQ(menus.size(), 2);
        EXPECT_EQ(menus[0], bar->Child(QStringLiteral("FileMenu"))->action());
        // The File menu is matched through its action and the Edit menu through its QMenu, so both
        // ways a window can expose a menu are covered.
        EXPECT_EQ(menus[1]->menu(), bar->Child(QStringLiteral("EditMenu"))->menu());
        // The form's 400×300 size must survive adding the bar; the bar sits above the content
        // instead of taking space from it.
        EXPECT_EQ(window->content()->size(), QSize(400, 300));
        EXPECT_GE(window->content()->y(), window->menuBar()->height()) << "the content lies below the bar";
    }
}

TEST_F(MenuTest, choosingQuitEndsTheApplicationThroughTheServices) {
    // Triggering the action skips the menu UI and runs only the item's own handler.
    item("FileMenu", "FileQuit")->action()->trigger();
    EXPECT_EQ(services.quitCount(), 1);
    EXPECT_EQ(services.quitCode(), 0);
    EXPECT_TRUE(fw::quitRequested());
    // Quitting from the menu asks no confirmation box.
    EXPECT_TRUE(services.boxes().isEmpty()) << "no question asked";
}

TEST_F(MenuTest, theQuitShortcutWorksFromAnyWindow) {
    fw::implicitInstance<TestFormWindow>();
    ResizeableTestWindow& other = fw::implicitInstance<ResizeableTestWindow>();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));

    // The key goes to the second window, not the first, so the shortcut has to work in any window
    // that shows the bar.
    QTest::keyClick(&other, Qt::Key_Q, Qt::ControlModifier);
    EXPECT_EQ(services.quitCount(), 1);
}

struct EditCase {
    const char* item;
    const char* textAfter;
    const char* clipboardAfter;
};

TEST_F(MenuTest, theEditItemsActOnTheFocusedTextField) {
    const EditCase cases[] = {
        {"EditCut", "hello ", "world"},
        {"EditCopy", "hello world", "world"},
        {"EditPaste", "hello there", "there"},
        {"EditClear", "hello ", "there"},
        {"EditSelectAll", "hello world", "there"},
    };
    for (const EditCase& c : cases) {
        // The clipboard and the field are reset on every pass. Each row is then traced from "hello
        // world" with "world" selected and "there" on the clipboard: Cut leaves "hello " and puts
        // "world" on the clipboard; Paste replaces the selection, giving "hello there"; Delete
        // removes the selection without touching the clipboard.
        QGuiApplication::clipboard()->setText(QStringLiteral("there"));
        fw::TextField* field = focusedField();
        item("EditMenu", c.item)->action()->trigger();
        EXPECT_EQ(field->text(), QString::fromLatin1(c.textAfter)) << c.item;
        EXPECT_EQ(QGuiApplication::clipboard()->text(), QString::fromLatin1(c.clipboardAfter)) << c.item;
    }
    fw::TextField* field = focusedField();
    item("EditMenu", "EditSelectAll")->action()->trigger();
    EXPECT_EQ(field->selectedText(), QStringLiteral("hello world"));
    item("EditMenu", "EditClear")->action()->trigger();
    // Undo after Delete must give back the whole text that Select All had selected.
    item("EditMenu", "EditUndo")->action()->trigger();
    EXPECT_EQ(field->text(), QStringLiteral("hello world")) << "undo brings the deleted text back";
}

TEST_F(MenuTest, aReadOnlyFieldIsOnlyCopiedFrom) {
    fw::TextField* field = focusedField();
    field->setReadOnly(true);
    QGuiApplication::clipboard()->setText(QStringLiteral("there"));

    // On a read-only field, every edit that would change the text is expected to leave it
    // unchanged.
    for (const char* name : {"EditPaste", "EditCut", "EditClear"}) {
        item("EditMenu", name)->action()->trigger();
        EXPECT_EQ(field->text(), QStringLiteral("hello world")) << name;
    }
    // Copy still works and takes the selected "world".
    item("EditMenu", "EditCopy")->action()->trigger();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("world"));
}

TEST_F(MenuTest, theEditItemsActOnAFocusedTextArea) {
    TestFormWindow& window = fw::implicitInstance<TestFormWindow>();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    fw::TextArea* notes = window.ui.txtNotes;
    notes->setFocus();
    notes->setText(QStringLiteral("old"));
    notes->selectAll();
    QGuiApplication::clipboard()->setText(QStringLiteral("pasted code"));

    // A text area gets the same Edit items. Here Paste replaces the fully selected "old".
    item("EditMenu", "EditPaste")->action()->trigger();
    EXPECT_EQ(notes->Text(), QStringLiteral("pasted code"));
}

TEST_F(MenuTest, theEditMenuEnablesOnlyWhatAppliesWhenItOpens) {
    fw::TextField* field = focusedField();
    field->deselect();
    QMenu* edit = bar->Child(QStringLiteral("EditMenu"))->menu();
    // The signal is emitted directly, so the enabling logic runs without opening a real popup.
    emit edit->aboutToShow();

    EXPECT_FALSE(item("EditMenu", "EditCopy")->Enabled()) << "nothing selected";
    EXPECT_FALSE(item("EditMenu", "EditCut")->Enabled());
    EXPECT_TRUE(item("EditMenu", "EditSelectAll")->Enabled());

    // When the menu closes, the items are enabled again, so their shortcuts work even when the
    // enabling rules would not allow the action.
    emit edit->aboutToHide();
    EXPECT_TRUE(item("EditMenu", "EditCopy")->Enabled()) << "its shortcut keeps working";
}

TEST_F(MenuTest, aMenuBarSetLaterAppearsOnTheWindowsAlreadyOpen) {
    // The window is opened with no bar installed. This shows that installing one later reaches
    // windows that are already open.
    application.setMenuBar(nullptr);
    TestFormWindow& window = fw::implicitInstance<TestFormWindow>();
    EXPECT_EQ(window.menuWidget(), nullptr);
    application.setMenuBar(bar.get());
    ASSERT_NE(window.menuWidget(), nullptr);
    EXPECT_EQ(window.menuBar()->actions().size(), 2);
    EXPECT_EQ(window.content()->size(), QSize(400, 300));
}

}  // namespace
