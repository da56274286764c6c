#include "framework/RadioButton.h"

#include "framework/TextStyle.h"

namespace fw {

RadioButton::RadioButton(QWidget* parent) : TextStyled<QRadioButton>(parent) {
    applyFont(this, TextSize(), Bold());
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

}  // namespace fw
