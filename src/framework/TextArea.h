#pragma once

#include <QColor>
#include <QPlainTextEdit>

namespace fw {

// A multi-line text area that wraps its lines and scrolls vertically.
class TextArea : public QPlainTextEdit {
    Q_OBJECT
    Q_PROPERTY(QString Text READ Text WRITE setText)
    Q_PROPERTY(QColor TextColor READ TextColor WRITE setTextColor)
    Q_PROPERTY(QColor BackColor READ BackColor WRITE setBackColor)
    Q_PROPERTY(int TextSize READ TextSize WRITE setTextSize)
    Q_PROPERTY(int TextUnit READ TextUnit WRITE setTextUnit)
    Q_PROPERTY(bool Bold READ Bold WRITE setBold)

public:
    explicit TextArea(QWidget* parent = nullptr);

    // Line breaks come back as line feeds, whatever they were set as.
    QString Text() const { return toPlainText(); }
    // A carriage return, alone or before a line feed, starts a new line.
    void setText(const QString& text);
    // Inserts the clipboard's text at the insertion point, replacing the selection; nothing when
    // the area is read-only or the clipboard holds no text.
    void Paste();

    QColor TextColor() const;
    void setTextColor(const QColor& color);
    QColor BackColor() const;
    void setBackColor(const QColor& color);
    int TextSize() const { return m_textSize; }
    void setTextSize(int pixels);
    int TextUnit() const { return m_textUnit; }
    void setTextUnit(int unit) { m_textUnit = unit; }
    bool Bold() const { return m_bold; }
    void setBold(bool bold);

private:
    int m_textSize = 0;
    int m_textUnit = 0;
    bool m_bold = false;
};

}  // namespace fw
