/*
 * Checks fw::Timer's off, single and multiple modes by counting Action signals with QSignalSpy. It
 * also checks keepPainted: called inside a busy loop, it lets pending paints run but holds back a
 * due timer until control returns to the event loop.
 */
#include "framework/KeepPainted.h"
#include "framework/Timer.h"

#include <gtest/gtest.h>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>

namespace {

TEST(TimerTest, modeOneFiresOnceAfterThePeriodAndTurnsOff) {
    fw::Timer timer;
    timer.setPeriod(50);
    QSignalSpy actions(&timer, &fw::Timer::Action);
    QElapsedTimer elapsed;
    elapsed.start();

    timer.setMode(fw::Timer::kModeSingle);
    ASSERT_TRUE(actions.wait(2000));
    // 45 ms rather than 50 leaves room for a timer that fires a little early.
    EXPECT_GE(elapsed.elapsed(), 45);
    EXPECT_EQ(timer.Mode(), fw::Timer::kModeOff);
    // Waits well past another period to show that the single mode fired only once.
    QTest::qWait(200);
    EXPECT_EQ(actions.count(), 1);
}

TEST(TimerTest, modeTwoRepeatsUntilModeZeroStopsIt) {
    fw::Timer timer;
    timer.setPeriod(10);
    QSignalSpy actions(&timer, &fw::Timer::Action);
    timer.setMode(fw::Timer::kModeMultiple);
    QTRY_VERIFY_WITH_TIMEOUT(actions.count() >= 3, 2000);

    timer.setMode(fw::Timer::kModeOff);
    // The count is taken right after stopping, so any later fire would show up as a difference.
    const int stoppedAt = int(actions.count());
    QTest::qWait(100);
    EXPECT_EQ(actions.count(), stoppedAt);
}

TEST(TimerTest, aStoredModeOfZeroNeverFires) {
    fw::Timer timer;
    QSignalSpy actions(&timer, &fw::Timer::Action);
    timer.setMode(fw::Timer::kModeOff);
    // Setting the period after switching off must not start the timer.
    timer.setPeriod(1);
    QTest::qWait(50);
    EXPECT_EQ(actions.count(), 0);
}

// A widget that counts how often it was painted.
class PaintCounter : public QWidget {
public:
    int paints = 0;

protected:
    void paintEvent(QPaintEvent*) override { ++paints; }
};

TEST(KeepPaintedTest, aLongLoopRepaintsWhatItChanges) {
    PaintCounter counter;
    counter.resize(50, 50);
    counter.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&counter));
    // Lets the first paints settle, so they are not counted in before.
    QTest::qWait(50);
    const int before = counter.paints;

    // A loop that changes what the window shows for about 200 ms without returning to the event loop.
    QElapsedTimer loop;
    loop.start();
    while (loop.elapsed() < 200) {
        // update() only schedules a paint; without keepPainted, nothing would be painted until the
        // loop returned.
        counter.update();
        fw::keepPainted();
    }
    EXPECT_GT(counter.paints, before);
}

TEST(KeepPaintedTest, aTimerDueDuringALongLoopFiresOnlyAfterTheLoop) {
    fw::Timer timer;
    // Due after 5 ms, well inside the 150 ms loop below.
    timer.setPeriod(5);
    QSignalSpy actions(&timer, &fw::Timer::Action);
    timer.setMode(fw::Timer::kModeSingle);

    QElapsedTimer loop;
    loop.start();
    while (loop.elapsed() < 150) {
        fw::keepPainted();
    }
    EXPECT_EQ(actions.count(), 0) << "no handler starts inside another one";
    // The timer has not fired, so it is still armed.
    EXPECT_EQ(timer.Mode(), fw::Timer::kModeSingle);

    ASSERT_TRUE(actions.wait(1000));
    EXPECT_EQ(actions.count(), 1);
}

}  // namespace
