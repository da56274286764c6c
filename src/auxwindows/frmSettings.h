#pragma once

#include "framework/Window.h"

// The tablet app's settings window. For now it has only its title and size; its fields and their
// saving come later.
// Reached only through its implicit instance: fw::implicitInstance<frmSettings>().
class frmSettings : public fw::Window {
    Q_OBJECT

public:
    frmSettings();

protected:
    void Layout(QWidget* content) override;
};
