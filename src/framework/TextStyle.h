#pragma once

#include <QColor>
#include <QPalette>

class QWidget;

namespace fw {

// The default size of the "System" font, in pixels.
inline constexpr int kSystemFontPixelSize = 13;

// Makes the "System" font of kSystemFontPixelSize pixels the application's default font.
void applySystemFont();

// Gives the control's font the text size in pixels (0: the default size) and the weight.
void applyFont(QWidget* control, int textSize, bool bold);
// Sets one colour of the control's palette; its children inherit it unless they set their own.
void applyColor(QWidget* control, QPalette::ColorRole role, const QColor& color);

// The text size, unit and weight that a control's layout gives it, kept in one place for every
// control that shows text. The control declares them as its properties (TextSize, TextUnit, Bold).
template <class Control>
class TextStyled : public Control {
public:
    using Control::Control;

    // Pixels; 0 is the default size of the "System" font.
    int TextSize() const { return m_textSize; }
    void setTextSize(int pixels) {
        m_textSize = pixels;
        applyFont(this, m_textSize, m_bold);
    }
    int TextUnit() const { return m_textUnit; }
    void setTextUnit(int unit) { m_textUnit = unit; }  // sizes are always pixels here
    bool Bold() const { return m_bold; }
    void setBold(bool bold) {
        m_bold = bold;
        applyFont(this, m_textSize, m_bold);
    }

private:
    int m_textSize = 0;
    int m_textUnit = 0;
    bool m_bold = false;
};

}  // namespace fw
