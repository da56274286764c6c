/*
 * Builds the main window and routes its events. Layout fills m_ui from the generated form, sets
 * the product picture as Canvas1's backdrop, keeps the warning label's laid-out text and creates
 * Timer1 switched off. CreateControls then connects the labels' MouseDown and the buttons' and
 * timer's Action to the handlers of the same names. Every accessor reads m_ui or m_timer1, so none
 * may be used before Layout has run. Four labels each open another window's implicit instance, and
 * the conversion handlers share Source, Target and rs.
 */
#include "shell/frmContents.h"

#include "auxwindows/Window1.h"
#include "auxwindows/frmDecrypt.h"
#include "auxwindows/frmSettings.h"
#include "framework/Framework.h"
#include "framework/Timer.h"
#include "shell/ProductPicture.h"
#include "ui_frmContents.h"
#include "workbench/frmCreate.h"

frmContents::frmContents() = default;

frmContents::~frmContents() {
    // The rows go before the connections they were read through.
    rs.reset();
    Target.reset();
    Source.reset();
}

void frmContents::Layout(QWidget* content) {
    m_ui = std::make_unique<Ui::frmContents>();
    m_ui->setupUi(content);
    // A missing picture file yields a null pixmap, which is set here all the same; a later call to
    // MossbridgeQuizForge60 reads the file again.
    m_ui->Canvas1->setBackdrop(MossbridgeQuizForge60());
    // endFailedRun writes this text back when a run fails, replacing, for example, the text that
    // an earlier completed run left in the label.
    m_workingText = m_ui->lblWarning->Text();

    // The one-shot timer that starts the conversion a second after the notice; it is not a widget,
    // so the form cannot hold it.
    m_timer1 = new fw::Timer(content);
    m_timer1->setObjectName(QStringLiteral("Timer1"));
    // The period is 1000 ms. The timer is left off here, so it fires only after cmdConvert_Action
    // switches it to single mode.
    m_timer1->setPeriod(1000);
    m_timer1->setMode(fw::Timer::kModeOff);
}

void frmContents::CreateControls() {
    connect(cmdAllData(), &fw::Label::MouseDown, this, &frmContents::cmdAllData_MouseDown);
    connect(cmdAllData4(), &fw::Label::MouseDown, this, &frmContents::cmdAllData4_MouseDown);
    connect(cmdDecrypt(), &fw::Label::MouseDown, this, &frmContents::cmdDecrypt_MouseDown);
    connect(cmdAllData5(), &fw::Label::MouseDown, this, &frmContents::cmdAllData5_MouseDown);
    connect(cmdAllData6(), &fw::Label::MouseDown, this, &frmContents::cmdAllData6_MouseDown);
    // Timer1() is null until Layout has created the timer, so this connection depends on Layout
    // running first.
    connect(Timer1(), &fw::Timer::Action, this, &frmContents::Timer1_Action);
    connect(cmdConvert(), &fw::PushButton::Action, this, &frmContents::cmdConvert_Action);
    connect(cmdExit(), &fw::PushButton::Action, this, &frmContents::cmdExit_Action);
}

// clang-format off
fw::Canvas* frmContents::Canvas1() const { return m_ui->Canvas1; }
fw::Label* frmContents::cmdAllData() const { return m_ui->cmdAllData; }
fw::Label* frmContents::cmdAllData4() const { return m_ui->cmdAllData4; }
fw::Label* frmContents::cmdDecrypt() const { return m_ui->cmdDecrypt; }
fw::Label* frmContents::cmdAllData5() const { return m_ui->cmdAllData5; }
fw::Label* frmContents::cmdAllData6() const { return m_ui->cmdAllData6; }
fw::Label* frmContents::lblWarning() const { return m_ui->lblWarning; }
fw::Timer* frmContents::Timer1() const { return m_timer1; }
fw::PushButton* frmContents::cmdConvert() const { return m_ui->cmdConvert; }
fw::Label* frmContents::lblQ() const { return m_ui->lblQ; }
fw::PushButton* frmContents::cmdExit() const { return m_ui->cmdExit; }
fw::Label* frmContents::txtCount() const { return m_ui->txtCount; }
// clang-format on

bool frmContents::cmdAllData_MouseDown(int, int) {
    fw::implicitInstance<frmCreate>().Show();
    return false;
}

bool frmContents::cmdAllData4_MouseDown(int, int) {
    fw::implicitInstance<frmSettings>().Show();
    return false;
}

bool frmContents::cmdDecrypt_MouseDown(int, int) {
    fw::implicitInstance<frmDecrypt>().Show();
    return false;
}

bool frmContents::cmdAllData5_MouseDown(int, int) {
    fw::implicitInstance<Window1>().Show();
    return false;
}

bool frmContents::cmdAllData6_MouseDown(int, int) {
    // The red label only names what "Copy Database" beside it does.
    return false;
}

void frmContents::cmdExit_Action() {
    fw::Quit(0);
}

void frmContents::Event_Open() {}
