#pragma once

#include <QRadioButton>

namespace fw {

// One choice of a group (the radio buttons of one parent). Choosing it raises Action; setting its
// Value from code raises nothing.
class RadioButton : public QRadioButton {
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
    int TextSize() const { return m_textSize; }
    void setTextSize(int pixels);
    int TextUnit() const { return m_textUnit; }
    void setTextUnit(int unit) { m_textUnit = unit; }
    bool Bold() const { return m_bold; }
    void setBold(bool bold);

signals:
    // The user chose this button (by mouse or keyboard).
    void Action();

private:
    int m_textSize = 0;
    int m_textUnit = 0;
    bool m_bold = false;
};

}  // namespace fw
