/*
 * Stores the panel's colours, border width and corner oval size; each setter clamps negative sizes
 * to zero and asks for a repaint with update(), and paintEvent draws one antialiased rounded
 * rectangle from the stored values.
 */
#include "framework/RoundRectangle.h"

#include <QPainter>

namespace fw {

RoundRectangle::RoundRectangle(QWidget* parent) : QWidget(parent) {}

void RoundRectangle::setFillColor(const QColor& color) {
    m_fillColor = color;
    update();
}

void RoundRectangle::setBorderColor(const QColor& color) {
    m_borderColor = color;
    update();
}

void RoundRectangle::setBorderWidth(int pixels) {
    m_borderWidth = qMax(0, pixels);
    update();
}

void RoundRectangle::setOvalWidth(int pixels) {
    m_ovalWidth = qMax(0, pixels);
    update();
}

void RoundRectangle::setOvalHeight(int pixels) {
    m_ovalHeight = qMax(0, pixels);
    update();
}

void RoundRectangle::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The border lies inside the panel's area: its pen is centred half a width in from the edge.
    const qreal inset = m_borderWidth / 2.0;
    const QRectF shape = QRectF(rect()).adjusted(inset, inset, -inset, -inset);
    // Qt draws a pen of width 0 as a one-pixel cosmetic line, so a zero border uses no pen at all.
    if (m_borderWidth > 0) {
        painter.setPen(QPen(m_borderColor, m_borderWidth));
    } else {
        painter.setPen(Qt::NoPen);
    }
    painter.setBrush(m_fillColor);
    // drawRoundedRect takes corner radii, so the oval's sides are halved: the default 16 by 16
    // oval gives 8-pixel radii.
    painter.drawRoundedRect(shape, m_ovalWidth / 2.0, m_ovalHeight / 2.0);
}

}  // namespace fw
