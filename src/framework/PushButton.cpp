#include "framework/PushButton.h"

#include "framework/TextStyle.h"

namespace fw {

PushButton::PushButton(QWidget* parent) : QPushButton(parent) {
    setAutoDefault(false);
    setDefault(false);
    applyFont(this, m_textSize, m_bold);
    connect(this, &QPushButton::clicked, this, &PushButton::Action);
}

void PushButton::setTextSize(int pixels) {
    m_textSize = pixels;
    applyFont(this, m_textSize, m_bold);
}

void PushButton::setBold(bool bold) {
    m_bold = bold;
    applyFont(this, m_textSize, m_bold);
}

}  // namespace fw
