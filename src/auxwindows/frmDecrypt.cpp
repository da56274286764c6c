#include "auxwindows/frmDecrypt.h"

#include "auxwindows/ScoreKeys.h"
#include "ui_frmDecrypt.h"

frmDecrypt::frmDecrypt() = default;

frmDecrypt::~frmDecrypt() = default;

void frmDecrypt::Layout(QWidget* content) {
    m_ui = std::make_unique<Ui::frmDecrypt>();
    m_ui->setupUi(content);
    // The key texts are lines joined by carriage returns, which a layout file cannot carry.
    PublicKeyArea()->setText(auxwindows::scorePublicKeyText());
    PrivateKeyArea()->setText(auxwindows::scorePrivateKeyText());
}

void frmDecrypt::CreateControls() {
    connect(cmdExit(), &fw::PushButton::Action, this, &frmDecrypt::cmdExit_Action);
    connect(cmdDecrypt(), &fw::PushButton::Action, this, &frmDecrypt::cmdDecrypt_Action);
    connect(cmdPaste(), &fw::PushButton::Action, this, &frmDecrypt::cmdPaste_Action);
}

// clang-format off
fw::TextArea* frmDecrypt::EncryptedTextArea() const { return m_ui->EncryptedTextArea; }
fw::TextArea* frmDecrypt::DecryptedTextArea() const { return m_ui->DecryptedTextArea; }
fw::PushButton* frmDecrypt::cmdExit() const { return m_ui->cmdExit; }
fw::PushButton* frmDecrypt::cmdDecrypt() const { return m_ui->cmdDecrypt; }
fw::PushButton* frmDecrypt::cmdPaste() const { return m_ui->cmdPaste; }
fw::TextArea* frmDecrypt::PublicKeyArea() const { return m_ui->PublicKeyArea; }
fw::TextArea* frmDecrypt::PrivateKeyArea() const { return m_ui->PrivateKeyArea; }
// clang-format on

void frmDecrypt::cmdExit_Action() {
    // The button belongs to the live window, so closing this window ends the instance.
    Close();
}

void frmDecrypt::cmdDecrypt_Action() {
    // Decoding a score is not part of this program.
}

void frmDecrypt::cmdPaste_Action() {
    // The area ends holding exactly the clipboard's text, whatever it held before.
    EncryptedTextArea()->setText(QString());
    EncryptedTextArea()->Paste();
}
