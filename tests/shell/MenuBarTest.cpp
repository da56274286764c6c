/*
 * Checks the shared main menu bar and its File and Edit menus. For each item it compares name,
 * text, stored shortcut, platform key combination, separator status and auto-enable. It also
 * checks that repeated implicitInstance calls return one bar built once, and that choosing Quit
 * ends the application with code 0 and no box. TearDown releases the bar so each test builds it
 * afresh.
 */
#include "ScriptedServices.h"
#include "shell/MainMenuBar.h"

#include <gtest/gtest.h>
#include <QAction>
#include <QKeySequence>

using namespace testing_support;

namespace {

struct MenuEntry {
    const char* name;
    const char* text;
    const char* shortcut;  // as the item keeps it
    const char* keys;      // the key combination on this platform; "" for none
};

// The stored shortcut names Cmd while the action is expected to carry Ctrl, which Qt treats as the
// Command key on macOS.
const MenuEntry kFileMenu[] = {
    {"FileQuit", "&Quit", "Cmd+Q", "Ctrl+Q"},
};

// Separators have text "-" and no keys; EditClear has text but no shortcut.
const MenuEntry kEditMenu[] = {
    {"EditUndo", "&Undo", "Cmd+Z", "Ctrl+Z"},
    {"EditSeparator1", "-", "", ""},
    {"EditCut", "Cu&t", "Cmd+X", "Ctrl+X"},
    {"EditCopy", "&Copy", "Cmd+C", "Ctrl+C"},
    {"EditPaste", "&Paste", "Cmd+V", "Ctrl+V"},
    {"EditClear", "&Delete", "", ""},
    {"EditSeparator2", "-", "", ""},
    {"EditSelectAll", "Select &All", "Cmd+A", "Ctrl+A"},
};

class MainMenuBarTest : public ::testing::Test {
protected:
    void TearDown() override { MainMenuBar::releaseImplicitInstance(); }

    static void expectEntries(const fw::MenuItem* menu, const MenuEntry* entries, int count) {
        // ASSERT stops the loop before it can index past the menu's last item.
        ASSERT_EQ(menu->Count(), count);
        for (int i = 0; i < count; ++i) {
            const MenuEntry& expected = entries[i];
            const fw::MenuItem* item = menu->Item(i);
            SCOPED_TRACE(expected.name);
            EXPECT_EQ(item->Name(), QString::fromLatin1(expected.name));
            EXPECT_EQ(item->Text(), QString::fromLatin1(expected.text));
            EXPECT_EQ(item->KeyboardShortcut(), QString::fromLatin1(expected.shortcut));
            // A QKeySequence built from an empty string is empty, so rows with "" expect no
            // shortcut at all.
            EXPECT_EQ(item->action()->shortcut(), QKeySequence(QString::fromLatin1(expected.keys)));
            // An item is a separator exactly when its text is "-".
            EXPECT_EQ(item->action()->isSeparator(),
                      QString::fromLatin1(expected.text) == QLatin1String("-"));
            EXPECT_TRUE(item->AutoEnable());
        }
    }
};

TEST_F(MainMenuBarTest, holdsTheFileAndEditMenusWithTheirItemsInOrder) {
    const MainMenuBar& bar = MainMenuBar::implicitInstance();

    ASSERT_EQ(bar.Count(), 2);
    const fw::MenuItem* file = bar.Item(0);
    const fw::MenuItem* edit = bar.Item(1);
    EXPECT_EQ(file->Name(), QStringLiteral("FileMenu"));
    EXPECT_EQ(file->Text(), QStringLiteral("&File"));
    EXPECT_EQ(edit->Name(), QStringLiteral("EditMenu"));
    EXPECT_EQ(edit->Text(), QStringLiteral("&Edit"));
    for (const fw::MenuItem* menu : {file, edit}) {
        EXPECT_TRUE(menu->action()->shortcut().isEmpty());
        EXPECT_TRUE(menu->AutoEnable());
    }
    expectEntries(file, kFileMenu, int(std::size(kFileMenu)));
    expectEntries(edit, kEditMenu, int(std::size(kEditMenu)));
    // qobject_cast yields null unless the item really is a QuitMenuItem, so only File's first item
    // may be one.
    EXPECT_NE(qobject_cast<const fw::QuitMenuItem*>(file->Item(0)), nullptr) << "Quit ends the application";
    EXPECT_EQ(qobject_cast<const fw::QuitMenuItem*>(edit->Item(0)), nullptr);
}

TEST_F(MainMenuBarTest, aSecondReferenceIsTheSameBarBuiltOnce) {
    MainMenuBar& first = MainMenuBar::implicitInstance();
    MainMenuBar& second = MainMenuBar::implicitInstance();

    EXPECT_EQ(&first, &second);
    EXPECT_EQ(second.Count(), 2);
    // Counts of 1 and 8 match the two tables, showing the second call did not add the items again.
    EXPECT_EQ(second.Child(QStringLiteral("FileMenu"))->Count(), 1);
    EXPECT_EQ(second.Child(QStringLiteral("EditMenu"))->Count(), 8);
}

TEST_F(MainMenuBarTest, choosingQuitEndsTheApplicationWithoutAQuestion) {
    // Quit is recorded by these scripted services, which the test then reads for the count and
    // exit code.
    ScriptedServices services;

    MainMenuBar::implicitInstance()
        .Child(QStringLiteral("FileMenu"))
        ->Child(QStringLiteral("FileQuit"))
        ->action()
        ->trigger();

    EXPECT_EQ(services.quitCount(), 1);
    EXPECT_EQ(services.quitCode(), 0);
    EXPECT_TRUE(services.boxes().isEmpty());
}

}  // namespace
