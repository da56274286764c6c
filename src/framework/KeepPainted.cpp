/*
 * Throttles event processing from long loops to at most one pass per 30 ms, measured from the end
 * of the last pass. It counts the nesting depth so that other code can ask whether it is running
 * inside such a pass.
 */
#include "framework/KeepPainted.h"

#include <QCoreApplication>
#include <QElapsedTimer>

namespace fw {

namespace {

constexpr qint64 kPaintIntervalMs = 30;
int g_depth = 0;

}  // namespace

void keepPainted() {
    static QElapsedTimer sinceLastPaint;
    if (sinceLastPaint.isValid() && sinceLastPaint.elapsed() < kPaintIntervalMs) {
        return;
    }
    ++g_depth;
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    --g_depth;
    sinceLastPaint.start();
}

bool insideKeepPainted() {
    return g_depth > 0;
}

}  // namespace fw
