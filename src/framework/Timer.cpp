#include "framework/Timer.h"

#include "framework/KeepPainted.h"

namespace fw {

namespace {

// How long a timer that came due inside a long loop waits before it looks again.
constexpr int kRetryMs = 20;

}  // namespace

Timer::Timer(QObject* parent) : QObject(parent) {
    connect(&m_timer, &QTimer::timeout, this, &Timer::fire);
}

void Timer::setMode(int mode) {
    m_mode = mode;
    arm();
}

void Timer::setPeriod(int milliseconds) {
    m_period = qMax(0, milliseconds);
    if (m_timer.isActive()) {
        arm();
    }
}

void Timer::arm() {
    if (m_mode != kModeSingle && m_mode != kModeMultiple) {
        m_timer.stop();
        return;
    }
    m_timer.setSingleShot(m_mode == kModeSingle);
    m_timer.start(m_period);
}

void Timer::fire() {
    if (insideKeepPainted()) {
        // Another handler is still running its loop: no handler may start inside it.
        m_timer.setSingleShot(true);
        m_timer.start(kRetryMs);
        return;
    }
    if (m_mode == kModeSingle) {
        m_mode = kModeOff;
    } else if (m_mode == kModeMultiple) {
        // After a wait for a long loop the timer takes up its period again.
        if (!m_timer.isActive()) {
            m_timer.setSingleShot(false);
            m_timer.start(m_period);
        }
    } else {
        return;
    }
    emit Action();
}

}  // namespace fw
