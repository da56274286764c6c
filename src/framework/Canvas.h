#pragma once

#include <QPixmap>
#include <QWidget>

namespace fw {

// An area that shows its backdrop picture from its top left corner, uncut by scaling; a larger
// picture is clipped, a smaller one leaves the rest empty. Without a picture the area is empty.
class Canvas : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QPixmap Backdrop READ Backdrop WRITE setBackdrop)

public:
    explicit Canvas(QWidget* parent = nullptr);

    QPixmap Backdrop() const { return m_backdrop; }
    void setBackdrop(const QPixmap& picture);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap m_backdrop;
};

}  // namespace fw
