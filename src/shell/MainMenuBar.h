#pragma once

#include "framework/MenuItem.h"

// The application's menu bar: a File menu with Quit and an Edit menu whose items act on the
// focused text control. None of its items has a handler of ours.
class MainMenuBar : public fw::MenuBar {
    Q_OBJECT

public:
    // The one menu bar of the run, built with its menus on first use.
    static MainMenuBar& implicitInstance();
    // Destroys it; the menus are widgets and must go before the QApplication.
    static void releaseImplicitInstance();

    // The File menu.
    void Untitled0();
    // The Edit menu.
    void Untitled1();

private:
    MainMenuBar();
};
