/*
 * A plain-text label that keeps the text as it was set while showing it with line feeds. It maps
 * the align code to a horizontal alignment pinned to the top, and turns a mouse press into
 * MouseDown at whole-pixel coordinates of the label.
 */
#include "framework/Label.h"

#include "framework/Text.h"
#include "framework/TextStyle.h"

#include <QMouseEvent>

namespace fw {

Label::Label(QWidget* parent) : TextStyled<QLabel>(parent) {
    // The texts are the system's own, never markup.
    setTextFormat(Qt::PlainText);
    setTextAlign(0);
    applyFont(this, TextSize(), Bold());
}

void Label::setText(const QString& text) {
    m_text = text;
    QLabel::setText(withLineFeeds(text));
}

QColor Label::TextColor() const {
    return palette().color(QPalette::WindowText);
}

void Label::setTextColor(const QColor& color) {
    applyColor(this, QPalette::WindowText, color);
}

void Label::setTextAlign(int code) {
    m_textAlign = code;
    Qt::Alignment horizontal = Qt::AlignLeft;
    // Any code other than 1 or 2, such as 5, falls back to left alignment.
    if (code == 1) {
        horizontal = Qt::AlignHCenter;
    } else if (code == 2) {
        horizontal = Qt::AlignRight;
    }
    setAlignment(horizontal | Qt::AlignTop);
}

void Label::mousePressEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    // The press is accepted here, so it is handled by the label itself.
    event->accept();
    emit MouseDown(at.x(), at.y());
}

}  // namespace fw
