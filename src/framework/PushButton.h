#pragma once

#include <QPushButton>

namespace fw {

// A button whose press raises Action. No button is a default button: Return presses nothing.
class PushButton : public QPushButton {
    Q_OBJECT
    Q_PROPERTY(QString Caption READ Caption WRITE setCaption)
    Q_PROPERTY(int TextSize READ TextSize WRITE setTextSize)
    Q_PROPERTY(int TextUnit READ TextUnit WRITE setTextUnit)
    Q_PROPERTY(bool Bold READ Bold WRITE setBold)

public:
    explicit PushButton(QWidget* parent = nullptr);

    QString Caption() const { return text(); }
    void setCaption(const QString& caption) { setText(caption); }
    int TextSize() const { return m_textSize; }
    void setTextSize(int pixels);
    int TextUnit() const { return m_textUnit; }
    void setTextUnit(int unit) { m_textUnit = unit; }
    bool Bold() const { return m_bold; }
    void setBold(bool bold);

signals:
    void Action();

private:
    int m_textSize = 0;
    int m_textUnit = 0;
    bool m_bold = false;
};

}  // namespace fw
