#include "auxwindows/Window1.h"

#include <QColor>

Window1::Window1() = default;

void Window1::Layout(QWidget* content) {
    content->setObjectName(QStringLiteral("Window1"));
    content->setWindowTitle(QStringLiteral("Instructions For Using QuizForge Conversions App"));
    content->resize(1254, 752);
    content->setProperty("HasBackColor", true);
    content->setProperty("BackColor", QColor(Qt::white));
    content->setProperty("Resizeable", true);
}
