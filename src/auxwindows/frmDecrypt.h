#pragma once

#include "framework/Window.h"

// The score-decoding window. For now it has only its title and size; its text areas and buttons
// come later.
// Reached only through its implicit instance: fw::implicitInstance<frmDecrypt>().
class frmDecrypt : public fw::Window {
    Q_OBJECT

public:
    frmDecrypt();

protected:
    void Layout(QWidget* content) override;
};
