/*
 * Builds a tree of MenuItems whose QActions, and QMenus made on demand, mirror the tree in Qt.
 * MenuBar overrides placement so that its menus' actions go onto every installed Qt menu bar.
 * Choosing an item runs the standard Edit command of that Name, if there is one, before Action is
 * emitted. Opening a menu enables its auto-enabled children for the focused control; closing it
 * enables them all again.
 */
#include "framework/MenuItem.h"

#include "framework/EditCommands.h"
#include "framework/Framework.h"

#include <QAction>
#include <QApplication>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>

namespace fw {

namespace {

// "Cmd+Q" names the keys of the Mac keyboard; here they are Ctrl+Q.
QKeySequence keySequenceOf(const QString& shortcut) {
    // Each part between plus signs is trimmed and renamed, e.g. "Cmd+Shift+Q" becomes
    // "Ctrl+Shift+Q"; PortableText then reads the English key names.
    QStringList keys = shortcut.split(QLatin1Char('+'));
    for (QString& key : keys) {
        const QString name = key.trimmed();
        if (name.compare(QLatin1String("Cmd"), Qt::CaseInsensitive) == 0 ||
            name.compare(QLatin1String("Command"), Qt::CaseInsensitive) == 0) {
            key = QStringLiteral("Ctrl");
        } else if (name.compare(QLatin1String("Option"), Qt::CaseInsensitive) == 0 ||
                   name.compare(QLatin1String("Opt"), Qt::CaseInsensitive) == 0) {
            key = QStringLiteral("Alt");
        } else {
            key = name;
        }
    }
    return QKeySequence::fromString(keys.join(QLatin1Char('+')), QKeySequence::PortableText);
}

}  // namespace

MenuItem::MenuItem(QObject* parent) : QObject(parent), m_action(new QAction(this)) {
    connect(m_action, &QAction::triggered, this, &MenuItem::chosen);
}

MenuItem::~MenuItem() = default;

void MenuItem::setName(const QString& name) {
    m_name = name;
    setObjectName(name);
}

void MenuItem::setText(const QString& text) {
    m_text = text;
    // A Text of "-" turns the action into a separator; any other text turns it back into a
    // command.
    m_action->setSeparator(text == QLatin1String("-"));
    m_action->setText(text);
    if (m_menu) {
        m_menu->setTitle(text);
    }
}

void MenuItem::setKeyboardShortcut(const QString& shortcut) {
    m_shortcut = shortcut;
    m_action->setShortcut(shortcut.trimmed().isEmpty() ? QKeySequence() : keySequenceOf(shortcut));
}

bool MenuItem::Enabled() const {
    return m_action->isEnabled();
}

void MenuItem::setEnabled(bool enabled) {
    m_action->setEnabled(enabled);
}

void MenuItem::Append(MenuItem* item) {
    // An item that is already in this menu is not appended twice; setting the parent makes this
    // menu own the item.
    if (!item || m_items.contains(item)) {
        return;
    }
    item->setParent(this);
    m_items.append(item);
    placeItem(item);
}

MenuItem* MenuItem::Child(const QString& name) const {
    for (MenuItem* item : m_items) {
        if (item->Name() == name) {
            return item;
        }
    }
    return nullptr;
}

void MenuItem::chosen() {
    if (isEditCommand(m_name)) {
        runEditCommand(m_name, QApplication::focusWidget());
    }
    emit Action();
}

void MenuItem::placeItem(MenuItem* item) {
    makeMenu();
    m_menu->addAction(item->action());
}

void MenuItem::makeMenu() {
    if (m_menu) {
        return;
    }
    m_menu = std::make_unique<QMenu>(m_text);
    // Attaching the menu to the action makes the action open it wherever the action is shown, on a
    // menu bar or inside a parent menu.
    m_action->setMenu(m_menu.get());
    connect(m_menu.get(), &QMenu::aboutToShow, this, &MenuItem::enableItemsForNow);
    connect(m_menu.get(), &QMenu::aboutToHide, this, &MenuItem::enableAllItems);
}

void MenuItem::enableItemsForNow() {
    QWidget* focus = QApplication::focusWidget();
    for (MenuItem* item : m_items) {
        // Auto-enabled Edit items follow the focused control, and other auto-enabled items are
        // switched on; items without AutoEnable keep whatever state the code gave them.
        if (item->AutoEnable() && isEditCommand(item->Name())) {
            item->setEnabled(editCommandAvailable(item->Name(), focus));
        } else if (item->AutoEnable()) {
            item->setEnabled(true);
        }
    }
}

void MenuItem::enableAllItems() {
    // A shortcut must not stay off because of what the menu showed last: a command that does not
    // apply when its shortcut is pressed does nothing.
    for (MenuItem* item : m_items) {
        if (item->AutoEnable()) {
            item->setEnabled(true);
        }
    }
}

void QuitMenuItem::chosen() {
    emit Action();
    // Action is emitted before quitting, so its handlers still run.
    Quit(0);
}

void MenuBar::installOn(QMenuBar* bar) {
    // A null bar, or one that already has the menus, is skipped, so the menus are never added to
    // it twice.
    if (!bar || m_bars.contains(bar)) {
        return;
    }
    m_bars.append(bar);
    for (int i = 0; i < Count(); ++i) {
        bar->addAction(Item(i)->action());
    }
}

void MenuBar::placeItem(MenuItem* item) {
    item->makeMenu();
    // Menu bars destroyed since they were installed read as null through QPointer and are dropped
    // before the loop.
    m_bars.removeAll(nullptr);
    for (const QPointer<QMenuBar>& bar : std::as_const(m_bars)) {
        bar->addAction(item->action());
    }
}

}  // namespace fw
