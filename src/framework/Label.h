#pragma once

#include <QColor>
#include <QLabel>

namespace fw {

// A text on the window; some labels serve as links and react to a mouse-down.
class Label : public QLabel {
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

    int TextSize() const { return m_textSize; }
    // Pixels; 0 is the default size of the "System" font.
    void setTextSize(int pixels);
    int TextUnit() const { return m_textUnit; }
    void setTextUnit(int unit) { m_textUnit = unit; }  // sizes are always pixels here
    QColor TextColor() const;
    void setTextColor(const QColor& color);
    bool Bold() const { return m_bold; }
    void setBold(bool bold);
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
    int m_textSize = 0;
    int m_textUnit = 0;
    bool m_bold = false;
    int m_textAlign = 0;
};

}  // namespace fw
