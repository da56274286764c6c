/*
 * Turns every clicked signal into Action, and clears both default flags so that neither focus nor
 * Return makes the button a default.
 */
#include "framework/PushButton.h"

#include "framework/TextStyle.h"

namespace fw {

PushButton::PushButton(QWidget* parent) : TextStyled<QPushButton>(parent) {
    setAutoDefault(false);
    setDefault(false);
    applyFont(this, TextSize(), Bold());
    connect(this, &QPushButton::clicked, this, &PushButton::Action);
}

}  // namespace fw
