#pragma once

#include "framework/Window.h"
#include "ui_TestForm.h"

#include <QStringList>
#include <functional>

// A window built like the application's windows: a form with one control of each kind, handlers
// bound in CreateControls, and a record of what ran.
class TestFormWindow : public fw::Window {
    Q_OBJECT

public:
    // What the next window runs in its Open event; reset by each test.
    static inline std::function<void(TestFormWindow&)> onOpen;
    static inline int openCount = 0;

    Ui::TestForm ui;
    QStringList steps;
    int radioActions = 0;
    int goActions = 0;
    int listChanges = 0;
    int linkMouseDowns = 0;

    void RadioButton1_Action() { ++radioActions; }
    void cmdGo_Action() { ++goActions; }
    void List1_Change() { ++listChanges; }
    void lblLink_MouseDown(int, int) { ++linkMouseDowns; }

protected:
    void Layout(QWidget* content) override {
        steps << QStringLiteral("Layout");
        ui.setupUi(content);
    }

    void CreateControls() override {
        steps << QStringLiteral("CreateControls");
        connect(ui.RadioButton1, &fw::RadioButton::Action, this, &TestFormWindow::RadioButton1_Action);
        connect(ui.cmdGo, &fw::PushButton::Action, this, &TestFormWindow::cmdGo_Action);
        connect(ui.List1, &fw::Listbox::Change, this, &TestFormWindow::List1_Change);
        connect(ui.lblLink, &fw::Label::MouseDown, this, &TestFormWindow::lblLink_MouseDown);
    }

    void Event_Open() override {
        steps << QStringLiteral("Open");
        ++openCount;
        if (onOpen) {
            onOpen(*this);
        }
    }
};

// The same form, resizable like the instructions window.
class ResizeableTestWindow : public TestFormWindow {
    Q_OBJECT

protected:
    void Layout(QWidget* content) override {
        TestFormWindow::Layout(content);
        content->setProperty("Resizeable", true);
    }
};

// The same form, which its layout leaves invisible.
class InvisibleTestWindow : public TestFormWindow {
    Q_OBJECT

protected:
    void Layout(QWidget* content) override {
        TestFormWindow::Layout(content);
        content->setProperty("Visible", false);
    }
};
