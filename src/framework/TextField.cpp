/*
 * Gives the one-line field its font and maps the layout's alignment codes and colours onto Qt's
 * alignment flags and palette roles.
 */
#include "framework/TextField.h"

#include "framework/TextStyle.h"

namespace fw {

TextField::TextField(QWidget* parent) : TextStyled<QLineEdit>(parent) {
    applyFont(this, TextSize(), Bold());
}

// The code is stored as given, so Alignment() returns it unchanged even though 0, 1 and any
// unknown code all align left.
void TextField::setAlignment(int code) {
    m_alignment = code;
    Qt::Alignment horizontal = Qt::AlignLeft;
    if (code == 2) {
        horizontal = Qt::AlignHCenter;
    } else if (code == 3) {
        horizontal = Qt::AlignRight;
    }
    QLineEdit::setAlignment(horizontal | Qt::AlignVCenter);
}

QColor TextField::TextColor() const {
    return palette().color(QPalette::Text);
}

void TextField::setTextColor(const QColor& color) {
    applyColor(this, QPalette::Text, color);
}

QColor TextField::BackColor() const {
    return palette().color(QPalette::Base);
}

void TextField::setBackColor(const QColor& color) {
    applyColor(this, QPalette::Base, color);
}

}  // namespace fw
