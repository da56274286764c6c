#pragma once

#include <QRadioButton>

#include "framework/TextStyle.h"

namespace fw {

// One choice of a group (the radio buttons of one parent). Choosing it raises Action; setting its
// Value from code raises nothing.
class RadioButton : public TextStyled<QRadioButton> {
    Q_OBJECT
    Q_PROPERTY(bool Value READ Value WRITE setValue)
    Q_PROPERTY(QString Caption READ Caption WRITE setCaption)
    Q_PROPERTY(int TextSize READ TextSize WRITE setTextSize)
    Q_PROPERTY(int TextUnit READ TextUnit WRITE setTextUnit)
    Q_PROPERTY(bool Bold READ Bold WRITE setBold)

public:
    explicit RadioButton(QWidget* parent = nullptr);

    bool Value() const { return isChecked(); }
    // False clears the choice even when no other button of the group is chosen.
    void setValue(bool value);
    QString Caption() const { return text(); }
    void setCaption(const QString& caption) { setText(caption); }

signals:
    // The user chose this button (by mouse or keyboard).
    void Action();

private:
};

}  // namespace fw
