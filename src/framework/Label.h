#pragma once

#include <QColor>
#include <QLabel>

#include "framework/TextStyle.h"

namespace fw {

// A text on the window; some labels serve as links and react to a mouse-down.
class Label : public TextStyled<QLabel> {
    Q_OBJECT
    Q_PROPERTY(QString Text READ Text WRITE setText)
    Q_PROPERTY(int TextSize READ TextSize WRITE setTextSize)
    Q_PROPERTY(int TextUnit READ TextUnit WRITE setTextUnit)
    Q_PROPERTY(QColor TextColor READ TextColor WRITE setTextColor)
    Q_PROPERTY(bool Bold READ Bold WRITE setBold)
    Q_PROPERTY(int TextAlign READ TextAlign WRITE setTextAlign)
    Q_PROPERTY(bool Multiline READ Multiline WRITE setMultiline)
    Q_PROPERTY(bool Transparent READ Transparent WRITE setTransparent)

public:
    explicit Label(QWidget* parent = nullptr);

    // The text as it was set, carriage returns included; they are shown as line breaks.
    QString Text() const { return m_text; }
    void setText(const QString& text);

    QColor TextColor() const;
    void setTextColor(const QColor& color);
    // 0 left, 1 centred, 2 right.
    int TextAlign() const { return m_textAlign; }
    void setTextAlign(int code);
    bool Multiline() const { return wordWrap(); }
    void setMultiline(bool multiline) { setWordWrap(multiline); }
    // An opaque label fills its area with the window's background colour.
    bool Transparent() const { return !autoFillBackground(); }
    void setTransparent(bool transparent) { setAutoFillBackground(!transparent); }

signals:
    // A mouse button went down on the label, at (x, y) of the label.
    void MouseDown(int x, int y);

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    QString m_text;
    int m_textAlign = 0;
};

}  // namespace fw
