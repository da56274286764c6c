#pragma once

#include "framework/Window.h"

#include <memory>

namespace Ui {
class Window1;
}
namespace fw {
class Label;
class PushButton;
class RoundRectangle;
}  // namespace fw

// The instructions window: the directions for the conversion, read aloud on request, and the way
// to the support page.
// Reached only through its implicit instance: fw::implicitInstance<Window1>().
class Window1 : public fw::Window {
    Q_OBJECT

public:
    Window1();
    ~Window1() override;

    fw::RoundRectangle* RoundRectangle1() const;
    fw::Label* Label1() const;
    fw::PushButton* PushButton1() const;
    fw::PushButton* PushButton2() const;
    fw::PushButton* PushButton3() const;

    void PushButton1_Action();
    void PushButton2_Action();
    void PushButton3_Action();

protected:
    void Layout(QWidget* content) override;
    void CreateControls() override;

private:
    std::unique_ptr<Ui::Window1> m_ui;
};
