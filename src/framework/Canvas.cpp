/*
 * Paints the stored backdrop from the widget's top left corner at its own size; setting a new
 * picture schedules a repaint through update().
 */
#include "framework/Canvas.h"

#include <QPainter>

namespace fw {

Canvas::Canvas(QWidget* parent) : QWidget(parent) {}

void Canvas::setBackdrop(const QPixmap& picture) {
    m_backdrop = picture;
    update();
}

void Canvas::paintEvent(QPaintEvent*) {
    if (m_backdrop.isNull()) {
        return;
    }
    QPainter painter(this);
    painter.drawPixmap(0, 0, m_backdrop);
}

}  // namespace fw
