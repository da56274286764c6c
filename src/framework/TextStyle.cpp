#include "framework/TextStyle.h"

#include <QApplication>
#include <QWidget>

namespace fw {

void applySystemFont() {
    QFont font = QApplication::font();
    // The layouts were drawn for a system font of Helvetica's widths; Liberation Sans has them, so
    // texts such as "Operation Completed!" fit their labels. Fontconfig falls back when it is missing.
    font.setFamily(QStringLiteral("Liberation Sans"));
    font.setPixelSize(kSystemFontPixelSize);
    QApplication::setFont(font);
}

void applyFont(QWidget* control, int textSize, bool bold) {
    const int defaultSize = QApplication::font().pixelSize();
    QFont font = control->font();
    if (textSize > 0) {
        font.setPixelSize(textSize);
    } else {
        font.setPixelSize(defaultSize > 0 ? defaultSize : kSystemFontPixelSize);
    }
    font.setBold(bold);
    control->setFont(font);
}

void applyColor(QWidget* control, QPalette::ColorRole role, const QColor& color) {
    QPalette palette = control->palette();
    palette.setColor(role, color);
    control->setPalette(palette);
}

}  // namespace fw
