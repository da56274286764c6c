#include "framework/RadioButton.h"

#include "framework/TextStyle.h"

namespace fw {

RadioButton::RadioButton(QWidget* parent) : QRadioButton(parent) {
    applyFont(this, m_textSize, m_bold);
    connect(this, &QRadioButton::clicked, this, &RadioButton::Action);
}

void RadioButton::setValue(bool value) {
    if (value || !isChecked()) {
        setChecked(value);
        return;
    }
    // An exclusive group refuses to clear its only chosen button.
    const bool exclusive = autoExclusive();
    setAutoExclusive(false);
    setChecked(false);
    setAutoExclusive(exclusive);
}

void RadioButton::setTextSize(int pixels) {
    m_textSize = pixels;
    applyFont(this, m_textSize, m_bold);
}

void RadioButton::setBold(bool bold) {
    m_bold = bold;
    applyFont(this, m_textSize, m_bold);
}

}  // namespace fw
