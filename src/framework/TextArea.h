#pragma once

#include <QColor>
#include <QPlainTextEdit>

#include "framework/TextStyle.h"

namespace fw {

// A multi-line text area that wraps its lines and scrolls vertically.
class TextArea : public TextStyled<QPlainTextEdit> {
    Q_OBJECT
    Q_PROPERTY(QString Text READ Text WRITE setText)
    Q_PROPERTY(QColor TextColor READ TextColor WRITE setTextColor)
    Q_PROPERTY(QColor BackColor READ BackColor WRITE setBackColor)
    Q_PROPERTY(int TextSize READ TextSize WRITE setTextSize)
    Q_PROPERTY(int TextUnit READ TextUnit WRITE setTextUnit)
    Q_PROPERTY(bool Bold READ Bold WRITE setBold)

public:
    explicit TextArea(QWidget* parent = nullptr);

    // The text as set, each line break a carriage return: one set as a line feed, or typed or pasted
    // by the user, too.
    QString Text() const;
    // A carriage return, alone or before a line feed, starts a new line.
    void setText(const QString& text);
    // Inserts the clipboard's text at the insertion point, replacing the selection; nothing when
    // the area is read-only or the clipboard holds no text.
    void Paste();

    QColor TextColor() const;
    void setTextColor(const QColor& color);
    QColor BackColor() const;
    void setBackColor(const QColor& color);

private:
};

}  // namespace fw
