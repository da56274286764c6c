#include "auxwindows/frmSettings.h"

#include <QColor>

frmSettings::frmSettings() = default;

void frmSettings::Layout(QWidget* content) {
    content->setObjectName(QStringLiteral("frmSettings"));
    content->setWindowTitle(QStringLiteral("QuizPilot 6.0 Settings"));
    content->resize(762, 462);
    content->setProperty("HasBackColor", true);
    content->setProperty("BackColor", QColor(Qt::white));
    content->setProperty("Resizeable", true);
}
