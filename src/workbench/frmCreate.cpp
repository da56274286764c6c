/*
 * Sets up the transfer workbench window. Layout builds the widgets from the generated form into
 * m_ui and adds the closing carriage return to Label14's note. CreateControls then connects each
 * button's Action and both lists' Change to the handler of the same name. Every accessor returns a
 * pointer stored in m_ui, so Layout has to run before CreateControls or any accessor. The
 * destructor releases the shared connections and result sets in their declared order before the
 * window's own members go.
 */
#include "workbench/frmCreate.h"

#include "framework/Text.h"
#include "ui_frmCreate.h"

// Every connection and result set starts empty; construction opens nothing.
frmCreate::frmCreate() = default;

// Left to the compiler, the members would be destroyed in reverse declaration order, with the
// result sets going before Source and Target. These resets make the connections go first, and each
// member is already null when the implicit destruction reaches it.
frmCreate::~frmCreate() {
    // The connections and result sets go first, in the order they are declared.
    Source.reset();
    Target.reset();
    rs.reset();
    rt.reset();
    MQF6.reset();
    rs1.reset();
    rz.reset();
    rd.reset();
}

void frmCreate::Layout(QWidget* content) {
    m_ui = std::make_unique<Ui::frmCreate>();
    // setupUi creates the widgets as children of content and stores pointers to them in m_ui.
    // Label14 is read and changed right after, so the form must exist first.
    m_ui->setupUi(content);
    // The note ends with a carriage return, which a layout file cannot carry (uic drops it).
    Label14()->setText(Label14()->Text() + fw::Chr(13));
}

// Makes nineteen connections, each to a handler that takes no arguments. A widget pointer that is
// still null cannot be connected, so this relies on Layout having run.
void frmCreate::CreateControls() {
    connect(cmdExit(), &fw::PushButton::Action, this, &frmCreate::cmdExit_Action);
    connect(cmdCopyQuestions(), &fw::PushButton::Action, this, &frmCreate::cmdCopyQuestions_Action);
    connect(cmdCopyAll(), &fw::PushButton::Action, this, &frmCreate::cmdCopyAll_Action);
    connect(cmdCopyChapters(), &fw::PushButton::Action, this, &frmCreate::cmdCopyChapters_Action);
    connect(cmdCopyTerms(), &fw::PushButton::Action, this, &frmCreate::cmdCopyTerms_Action);
    connect(PushButton4(), &fw::PushButton::Action, this, &frmCreate::PushButton4_Action);
    connect(cmdEncrypt(), &fw::PushButton::Action, this, &frmCreate::cmdEncrypt_Action);
    connect(PushButton6(), &fw::PushButton::Action, this, &frmCreate::PushButton6_Action);
    connect(cmdEncrypt2(), &fw::PushButton::Action, this, &frmCreate::cmdEncrypt2_Action);
    connect(cmdDeleteChapters(), &fw::PushButton::Action, this, &frmCreate::cmdDeleteChapters_Action);
    connect(cmdDelete(), &fw::PushButton::Action, this, &frmCreate::cmdDelete_Action);
    connect(cmdDeleteTerms2(), &fw::PushButton::Action, this, &frmCreate::cmdDeleteTerms2_Action);
    connect(cmdDeleteTerms1(), &fw::PushButton::Action, this, &frmCreate::cmdDeleteTerms1_Action);
    connect(List2(), &fw::Listbox::Change, this, &frmCreate::List2_Change);
    connect(cmdCopyChapter(), &fw::PushButton::Action, this, &frmCreate::cmdCopyChapter_Action);
    connect(PushButton1(), &fw::PushButton::Action, this, &frmCreate::PushButton1_Action);
    connect(cmdDeleteBoth(), &fw::PushButton::Action, this, &frmCreate::cmdDeleteBoth_Action);
    connect(List1(), &fw::Listbox::Change, this, &frmCreate::List1_Change);
    connect(cmdVacuum(), &fw::PushButton::Action, this, &frmCreate::cmdVacuum_Action);
}

void frmCreate::cmdExit_Action() {
    // The button belongs to the live workbench, so closing this window ends the instance.
    Close();
}

// clang-format off
fw::RoundRectangle* frmCreate::RoundRectangle1() const { return m_ui->RoundRectangle1; }
// The accessors hand out the widgets that setupUi stored. Qt's parent ownership ties their
// lifetime to content, not to the caller, and they are valid only after Layout.
fw::TextField* frmCreate::txtSourceFile() const { return m_ui->txtSourceFile; }
fw::Label* frmCreate::Label3() const { return m_ui->Label3; }
fw::Label* frmCreate::Label4() const { return m_ui->Label4; }
fw::TextField* frmCreate::txtSourceChapters() const { return m_ui->txtSourceChapters; }
fw::Label* frmCreate::Label5() const { return m_ui->Label5; }
fw::TextField* frmCreate::txtSourceQuestions() const { return m_ui->txtSourceQuestions; }
fw::TextField* frmCreate::txtSourceTerms() const { return m_ui->txtSourceTerms; }
fw::Label* frmCreate::Label6() const { return m_ui->Label6; }
fw::Label* frmCreate::Label1() const { return m_ui->Label1; }
fw::PushButton* frmCreate::cmdExit() const { return m_ui->cmdExit; }
fw::RoundRectangle* frmCreate::RoundRectangle2() const { return m_ui->RoundRectangle2; }
fw::TextField* frmCreate::txtTargetFile() const { return m_ui->txtTargetFile; }
fw::Label* frmCreate::Label7() const { return m_ui->Label7; }
fw::Label* frmCreate::Label8() const { return m_ui->Label8; }
fw::TextField* frmCreate::txtTargetChapters() const { return m_ui->txtTargetChapters; }
fw::Label* frmCreate::Label9() const { return m_ui->Label9; }
fw::TextField* frmCreate::txtTargetQuestions() const { return m_ui->txtTargetQuestions; }
fw::Label* frmCreate::Label10() const { return m_ui->Label10; }
fw::TextField* frmCreate::txtTargetTerms() const { return m_ui->txtTargetTerms; }
fw::Label* frmCreate::Label2() const { return m_ui->Label2; }
fw::RoundRectangle* frmCreate::RoundRectangle3() const { return m_ui->RoundRectangle3; }
fw::PushButton* frmCreate::cmdCopyQuestions() const { return m_ui->cmdCopyQuestions; }
fw::PushButton* frmCreate::cmdCopyAll() const { return m_ui->cmdCopyAll; }
fw::PushButton* frmCreate::cmdCopyChapters() const { return m_ui->cmdCopyChapters; }
fw::PushButton* frmCreate::cmdCopyTerms() const { return m_ui->cmdCopyTerms; }
fw::PushButton* frmCreate::PushButton4() const { return m_ui->PushButton4; }
fw::PushButton* frmCreate::cmdEncrypt() const { return m_ui->cmdEncrypt; }
fw::PushButton* frmCreate::PushButton6() const { return m_ui->PushButton6; }
fw::PushButton* frmCreate::cmdEncrypt2() const { return m_ui->cmdEncrypt2; }
fw::TextField* frmCreate::txtID() const { return m_ui->txtID; }
fw::RoundRectangle* frmCreate::RoundRectangle4() const { return m_ui->RoundRectangle4; }
fw::PushButton* frmCreate::cmdDeleteChapters() const { return m_ui->cmdDeleteChapters; }
fw::PushButton* frmCreate::cmdDelete() const { return m_ui->cmdDelete; }
fw::PushButton* frmCreate::cmdDeleteTerms2() const { return m_ui->cmdDeleteTerms2; }
fw::PushButton* frmCreate::cmdDeleteTerms1() const { return m_ui->cmdDeleteTerms1; }
// List2 holds the tablet bank's chapters, read through rt, and List1 holds the 6.0 bank's
// chapters, read through rs.
fw::Listbox* frmCreate::List2() const { return m_ui->List2; }
fw::TextField* frmCreate::txtTargetChapter() const { return m_ui->txtTargetChapter; }
fw::TextField* frmCreate::txtChapter() const { return m_ui->txtChapter; }
fw::TextField* frmCreate::txtCheck() const { return m_ui->txtCheck; }
fw::PushButton* frmCreate::cmdCopyChapter() const { return m_ui->cmdCopyChapter; }
fw::TextField* frmCreate::txtCount1() const { return m_ui->txtCount1; }
fw::PushButton* frmCreate::PushButton1() const { return m_ui->PushButton1; }
// txtCountSource and cmdDeleteBoth are private, so only frmCreate's own members reach them; the
// copy of one chapter shows its "Looked At" count through this field.
fw::TextField* frmCreate::txtCountSource() const { return m_ui->txtCountSource; }
fw::PushButton* frmCreate::cmdDeleteBoth() const { return m_ui->cmdDeleteBoth; }
fw::Label* frmCreate::Label11() const { return m_ui->Label11; }
fw::Label* frmCreate::Label12() const { return m_ui->Label12; }
fw::Listbox* frmCreate::List1() const { return m_ui->List1; }
fw::PushButton* frmCreate::cmdVacuum() const { return m_ui->cmdVacuum; }
fw::TextField* frmCreate::txtSize() const { return m_ui->txtSize; }
fw::Label* frmCreate::Label13() const { return m_ui->Label13; }
fw::Label* frmCreate::Label14() const { return m_ui->Label14; }
// clang-format on
