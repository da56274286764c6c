#include "shell/ProductPicture.h"

#include "framework/FolderItem.h"

namespace {

const QString kPictureFile = QStringLiteral("Mossbridge QuizForge 6.0.png");

// Kept for the whole run and deliberately never destroyed: a pixmap must not be freed after the
// QApplication is gone.
QPixmap& keptPicture() {
    static auto* picture = new QPixmap;
    return *picture;
}

}  // namespace

QPixmap MossbridgeQuizForge60() {
    QPixmap& kept = keptPicture();
    if (!kept.isNull()) {
        return kept;
    }
    const fw::FolderItem resources = fw::GetResourcesFolder();
    if (resources.isNull()) {
        return {};
    }
    kept = resources.Child(kPictureFile).OpenAsPicture();
    return kept;
}

namespace shell {

void forgetProductPicture() {
    keptPicture() = QPixmap();
}

}  // namespace shell
