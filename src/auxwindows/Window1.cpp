#include "auxwindows/Window1.h"

#include "auxwindows/InstructionsText.h"
#include "framework/Framework.h"
#include "ui_Window1.h"

Window1::Window1() = default;

Window1::~Window1() = default;

void Window1::Layout(QWidget* content) {
    m_ui = std::make_unique<Ui::Window1>();
    m_ui->setupUi(content);
    // The paragraphs are joined by carriage returns, which a layout file cannot carry.
    Label1()->setText(auxwindows::instructionsText());
}

void Window1::CreateControls() {
    connect(PushButton1(), &fw::PushButton::Action, this, &Window1::PushButton1_Action);
    connect(PushButton2(), &fw::PushButton::Action, this, &Window1::PushButton2_Action);
    connect(PushButton3(), &fw::PushButton::Action, this, &Window1::PushButton3_Action);
}

// clang-format off
fw::RoundRectangle* Window1::RoundRectangle1() const { return m_ui->RoundRectangle1; }
fw::Label* Window1::Label1() const { return m_ui->Label1; }
fw::PushButton* Window1::PushButton1() const { return m_ui->PushButton1; }
fw::PushButton* Window1::PushButton2() const { return m_ui->PushButton2; }
fw::PushButton* Window1::PushButton3() const { return m_ui->PushButton3; }
// clang-format on

void Window1::PushButton1_Action() {
    // The button belongs to the live instructions window, so closing this window ends the instance.
    Close();
}

void Window1::PushButton2_Action() {
    // The whole text in one go, carriage returns and empty paragraphs included.
    fw::Speak(Label1()->Text(), false);
}

void Window1::PushButton3_Action() {
    fw::ShowURL(auxwindows::kSupportPageAddress);
}
