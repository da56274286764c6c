#pragma once

#include <QColor>
#include <QWidget>

namespace fw {

// A panel drawn as a rounded rectangle; the controls placed on it are its children.
class RoundRectangle : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QColor FillColor READ FillColor WRITE setFillColor)
    Q_PROPERTY(QColor BorderColor READ BorderColor WRITE setBorderColor)
    Q_PROPERTY(int BorderWidth READ BorderWidth WRITE setBorderWidth)
    Q_PROPERTY(int OvalWidth READ OvalWidth WRITE setOvalWidth)
    Q_PROPERTY(int OvalHeight READ OvalHeight WRITE setOvalHeight)

public:
    explicit RoundRectangle(QWidget* parent = nullptr);

    QColor FillColor() const { return m_fillColor; }
    void setFillColor(const QColor& color);
    QColor BorderColor() const { return m_borderColor; }
    void setBorderColor(const QColor& color);
    int BorderWidth() const { return m_borderWidth; }
    void setBorderWidth(int pixels);
    // The width and height of the oval that rounds each corner.
    int OvalWidth() const { return m_ovalWidth; }
    void setOvalWidth(int pixels);
    int OvalHeight() const { return m_ovalHeight; }
    void setOvalHeight(int pixels);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor m_fillColor = Qt::white;
    QColor m_borderColor = Qt::black;
    int m_borderWidth = 1;
    int m_ovalWidth = 16;
    int m_ovalHeight = 16;
};

}  // namespace fw
