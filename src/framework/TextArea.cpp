#include "framework/TextArea.h"

#include "framework/Text.h"
#include "framework/TextStyle.h"

#include <QClipboard>
#include <QGuiApplication>

namespace fw {

TextArea::TextArea(QWidget* parent) : TextStyled<QPlainTextEdit>(parent) {
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    applyFont(this, TextSize(), Bold());
}

void TextArea::setText(const QString& text) {
    setPlainText(withLineFeeds(text));
}

void TextArea::Paste() {
    if (isReadOnly()) {
        return;
    }
    const QString text = QGuiApplication::clipboard()->text();
    if (!text.isEmpty()) {
        insertPlainText(withLineFeeds(text));
    }
}

QColor TextArea::TextColor() const {
    return palette().color(QPalette::Text);
}

void TextArea::setTextColor(const QColor& color) {
    applyColor(this, QPalette::Text, color);
}

QColor TextArea::BackColor() const {
    return palette().color(QPalette::Base);
}

void TextArea::setBackColor(const QColor& color) {
    applyColor(this, QPalette::Base, color);
}

}  // namespace fw
