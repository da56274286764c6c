#pragma once

#include <QColor>
#include <QLineEdit>

namespace fw {

// A one-line text field. Read-only fields (Qt's readOnly, "ReadOnly" in a layout) take the focus
// but not typing.
class TextField : public QLineEdit {
    Q_OBJECT
    Q_PROPERTY(QString Text READ Text WRITE setText)
    Q_PROPERTY(int Alignment READ Alignment WRITE setAlignment)
    Q_PROPERTY(QColor TextColor READ TextColor WRITE setTextColor)
    Q_PROPERTY(QColor BackColor READ BackColor WRITE setBackColor)
    Q_PROPERTY(int TextSize READ TextSize WRITE setTextSize)
    Q_PROPERTY(int TextUnit READ TextUnit WRITE setTextUnit)
    Q_PROPERTY(bool Bold READ Bold WRITE setBold)

public:
    explicit TextField(QWidget* parent = nullptr);

    QString Text() const { return text(); }

    // 0 the default (left), 1 left, 2 centred, 3 right. The Qt overloads take Qt's flags.
    int Alignment() const { return m_alignment; }
    void setAlignment(int code);
    void setAlignment(Qt::AlignmentFlag flag) { QLineEdit::setAlignment(flag); }
    void setAlignment(Qt::Alignment flags) { QLineEdit::setAlignment(flags); }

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
    int m_alignment = 0;
    int m_textSize = 0;
    int m_textUnit = 0;
    bool m_bold = false;
};

}  // namespace fw
