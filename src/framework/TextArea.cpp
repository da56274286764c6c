#include "framework/TextArea.h"

#include "framework/Text.h"
#include "framework/TextStyle.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QTextDocument>

namespace fw {

TextArea::TextArea(QWidget* parent) : TextStyled<QPlainTextEdit>(parent) {
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    applyFont(this, TextSize(), Bold());
}

QString TextArea::Text() const {
    // The document keeps each line as a paragraph, and a line break typed within one (Shift+Return)
    // as a line separator. The raw text keeps everything else as it was set: toPlainText would turn
    // no-break spaces into plain ones.
    QString text = document()->toRawText();
    for (QChar& character : text) {
        if (character == QChar::ParagraphSeparator || character == QChar::LineSeparator ||
            character == QLatin1Char('\n')) {
            character = QLatin1Char('\r');
        }
    }
    return text;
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
