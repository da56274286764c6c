#pragma once

#include "framework/Window.h"

#include <memory>

namespace Ui {
class frmDecrypt;
}
namespace fw {
class PushButton;
class TextArea;
}  // namespace fw

// The score-decoding window: a score code pasted from the clipboard on the left, a place for the
// decoded score on the right, and the RSA key texts. Decoding is not done: "Decrypt Score" does
// nothing.
// Reached only through its implicit instance: fw::implicitInstance<frmDecrypt>().
class frmDecrypt : public fw::Window {
    Q_OBJECT

public:
    frmDecrypt();
    ~frmDecrypt() override;

    fw::TextArea* EncryptedTextArea() const;
    fw::TextArea* DecryptedTextArea() const;
    fw::PushButton* cmdExit() const;
    fw::PushButton* cmdDecrypt() const;
    fw::PushButton* cmdPaste() const;
    fw::TextArea* PublicKeyArea() const;
    fw::TextArea* PrivateKeyArea() const;

    void cmdExit_Action();
    void cmdDecrypt_Action();
    void cmdPaste_Action();

protected:
    void Layout(QWidget* content) override;
    void CreateControls() override;

private:
    std::unique_ptr<Ui::frmDecrypt> m_ui;
};
