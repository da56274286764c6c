#include "auxwindows/frmDecrypt.h"

frmDecrypt::frmDecrypt() = default;

void frmDecrypt::Layout(QWidget* content) {
    content->setObjectName(QStringLiteral("frmDecrypt"));
    content->setWindowTitle(QStringLiteral("Untitled"));
    content->resize(1134, 764);
    content->setProperty("HasBackColor", false);
    content->setProperty("Resizeable", true);
}
