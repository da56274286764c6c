#include "auxwindows/ScoreKeys.h"

#include <QFile>

using namespace Qt::StringLiterals;

namespace auxwindows {

namespace {

// The resources are built into the program; the texts are plain ASCII.
QString resourceText(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromLatin1(file.readAll()) : QString();
}

}  // namespace

QString scorePublicKeyText() {
    return resourceText(u":/keys/score-public-key.txt"_s);
}

QString scorePrivateKeyText() {
    return resourceText(u":/keys/score-private-key.txt"_s);
}

}  // namespace auxwindows
