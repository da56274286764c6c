#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <memory>

class QAction;
class QMenu;
class QMenuBar;

namespace fw {

// An entry of the menu bar: a menu (an item that holds items), a command, or a separator (Text
// "-"). Items are built in code and appended to their menu, which owns them from then on.
class MenuItem : public QObject {
    Q_OBJECT

public:
    explicit MenuItem(QObject* parent = nullptr);
    ~MenuItem() override;

    QString Name() const { return m_name; }
    void setName(const QString& name);
    // An ampersand marks the letter that chooses the item from the keyboard.
    QString Text() const { return m_text; }
    void setText(const QString& text);
    // Such as "Cmd+Q": Cmd is the Ctrl key here, Option the Alt key; "" for none.
    QString KeyboardShortcut() const { return m_shortcut; }
    void setKeyboardShortcut(const QString& shortcut);
    // The framework enables the item by itself whenever its menu opens.
    bool AutoEnable() const { return m_autoEnable; }
    void setAutoEnable(bool autoEnable) { m_autoEnable = autoEnable; }
    bool Enabled() const;
    void setEnabled(bool enabled);

    // Makes the item the last entry of this menu.
    void Append(MenuItem* item);
    // The item of this menu with that Name, or nullptr.
    MenuItem* Child(const QString& name) const;
    int Count() const { return int(m_items.size()); }
    MenuItem* Item(int index) const { return m_items.value(index); }

    // The Qt action that stands for the item in every window's menu bar.
    QAction* action() const { return m_action; }
    // The item's menu once it holds items (or stands on the menu bar), else nullptr.
    QMenu* menu() const { return m_menu.get(); }
    // Gives the item its menu, so that it shows as a menu even before it holds items.
    void makeMenu();

signals:
    // The user chose the item (from its menu or by its shortcut).
    void Action();

protected:
    // What choosing the item does: a standard Edit item acts on the focused text control.
    virtual void chosen();
    // Places an appended item into this item's Qt menu.
    virtual void placeItem(MenuItem* item);

private:
    void enableItemsForNow();
    void enableAllItems();

    QString m_name;
    QString m_text;
    QString m_shortcut;
    bool m_autoEnable = false;
    QAction* m_action;
    std::unique_ptr<QMenu> m_menu;
    QList<MenuItem*> m_items;
};

// The item that ends the application when chosen.
class QuitMenuItem : public MenuItem {
    Q_OBJECT

public:
    using MenuItem::MenuItem;

protected:
    void chosen() override;
};

// The menu bar: the items appended to it are the menus, shown in every window's menu bar.
class MenuBar : public MenuItem {
    Q_OBJECT

public:
    using MenuItem::MenuItem;

    // Shows the menus in a window's Qt menu bar; menus appended later appear there too.
    void installOn(QMenuBar* bar);

protected:
    void placeItem(MenuItem* item) override;

private:
    QList<QPointer<QMenuBar>> m_bars;
};

}  // namespace fw
