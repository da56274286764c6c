/*
 * Builds the menu bar from tables of entries: the constructor fills the File menu first and then
 * Edit, and appendEntries turns each entry into a menu item and appends it to the bar or to the
 * menu it names. The bar is created on first request and kept in a file-level pointer until
 * releaseImplicitInstance deletes it. A menu entry must come before the entries placed in it,
 * because their parent is looked up as each one is appended.
 */
#include "shell/MainMenuBar.h"

#include <initializer_list>

namespace {

struct MenuEntry {
    const char* name;
    const char* text;
    // nullptr: the separators, which get no shortcut at all (not even an empty one).
    const char* shortcut;
    // The menu the entry goes into; nullptr for a menu of the bar itself.
    const char* menu;
    // True makes a QuitMenuItem instead of a plain MenuItem.
    bool quits = false;
};

MainMenuBar* g_instance = nullptr;

}  // namespace

MainMenuBar& MainMenuBar::implicitInstance() {
    if (!g_instance) {
        g_instance = new MainMenuBar();
    }
    return *g_instance;
}

void MainMenuBar::releaseImplicitInstance() {
    delete g_instance;
    // Cleared so the next implicitInstance builds a fresh bar instead of handing out the deleted
    // one.
    g_instance = nullptr;
}

MainMenuBar::MainMenuBar() {
    Untitled0();
    Untitled1();
}

namespace {

void appendEntries(fw::MenuBar& bar, std::initializer_list<MenuEntry> entries) {
    for (const MenuEntry& entry : entries) {
        fw::MenuItem* item = entry.quits ? new fw::QuitMenuItem : new fw::MenuItem;
        item->setName(QString::fromLatin1(entry.name));
        item->setAutoEnable(true);
        item->setText(QString::fromLatin1(entry.text));
        // An empty string still sets an empty shortcut; only nullptr skips the call.
        if (entry.shortcut) {
            item->setKeyboardShortcut(QString::fromLatin1(entry.shortcut));
        }
        fw::MenuItem* menu = entry.menu ? bar.Child(QString::fromLatin1(entry.menu)) : &bar;
        menu->Append(item);
    }
}

}  // namespace

void MainMenuBar::Untitled0() {
    appendEntries(*this, {
                             {"FileMenu", "&File", "", nullptr},
                             {"FileQuit", "&Quit", "Cmd+Q", "FileMenu", true},
                         });
}

void MainMenuBar::Untitled1() {
    appendEntries(*this, {
                             {"EditMenu", "&Edit", "", nullptr},
                             {"EditUndo", "&Undo", "Cmd+Z", "EditMenu"},
                             {"EditSeparator1", "-", nullptr, "EditMenu"},
                             {"EditCut", "Cu&t", "Cmd+X", "EditMenu"},
                             {"EditCopy", "&Copy", "Cmd+C", "EditMenu"},
                             {"EditPaste", "&Paste", "Cmd+V", "EditMenu"},
                             {"EditClear", "&Delete", "", "EditMenu"},
                             {"EditSeparator2", "-", nullptr, "EditMenu"},
                             {"EditSelectAll", "Select &All", "Cmd+A", "EditMenu"},
                         });
}
