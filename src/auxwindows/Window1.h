#pragma once

#include "framework/Window.h"

// The instructions window. For now it has only its title and size; its text, the reading aloud
// and the support page come later.
// Reached only through its implicit instance: fw::implicitInstance<Window1>().
class Window1 : public fw::Window {
    Q_OBJECT

public:
    Window1();

protected:
    void Layout(QWidget* content) override;
};
