#pragma once

#include <QPushButton>

#include "framework/TextStyle.h"

namespace fw {

// A button whose press raises Action. No button is a default button: Return presses nothing.
class PushButton : public TextStyled<QPushButton> {
    Q_OBJECT
    Q_PROPERTY(QString Caption READ Caption WRITE setCaption)
    Q_PROPERTY(int TextSize READ TextSize WRITE setTextSize)
    Q_PROPERTY(int TextUnit READ TextUnit WRITE setTextUnit)
    Q_PROPERTY(bool Bold READ Bold WRITE setBold)

public:
    explicit PushButton(QWidget* parent = nullptr);

    QString Caption() const { return text(); }
    void setCaption(const QString& caption) { setText(caption); }

signals:
    void Action();

private:
};

}  // namespace fw
