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

}  // namespace fw
