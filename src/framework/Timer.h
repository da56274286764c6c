#pragma once

#include <QObject>
#include <QTimer>

namespace fw {

// Raises Action Period milliseconds after it is armed: Mode 1 once (then Mode turns 0), Mode 2
// again and again, Mode 0 never. A timer that comes due while a handler's long loop lets the
// window repaint (keepPainted) raises its Action once that handler has returned.
class Timer : public QObject {
    Q_OBJECT
    Q_PROPERTY(int Mode READ Mode WRITE setMode)
    Q_PROPERTY(int Period READ Period WRITE setPeriod)

public:
    static constexpr int kModeOff = 0;
    static constexpr int kModeSingle = 1;
    static constexpr int kModeMultiple = 2;

    explicit Timer(QObject* parent = nullptr);

    int Mode() const { return m_mode; }
    // Setting 1 or 2 arms the timer afresh; 0 stops it.
    void setMode(int mode);
    int Period() const { return m_period; }
    // A running timer starts its period afresh.
    void setPeriod(int milliseconds);

signals:
    void Action();

private:
    void arm();
    void fire();

    QTimer m_timer;
    int m_mode = kModeOff;
    int m_period = 1000;
};

}  // namespace fw
