#pragma once

#include <QColor>
#include <QLineEdit>

#include "framework/TextStyle.h"

namespace fw {

// A one-line text field. Read-only fields (Qt's readOnly, "ReadOnly" in a layout) take the focus
// but not typing.
class TextField : public TextStyled<QLineEdit> {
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

private:
    int m_alignment = 0;
};

}  // namespace fw
