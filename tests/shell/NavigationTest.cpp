/*
 * Drives the main window's labels and buttons and counts the windows that are open afterwards. The
 * instructions open once and are rebuilt after closing, and the hidden settings and decrypt labels
 * still open their windows. The export label opens a single workbench, the red conversion label
 * changes nothing, and Exit quits without asking.
 */
#include "MainWindowFixture.h"
#include "auxwindows/Window1.h"
#include "auxwindows/frmDecrypt.h"
#include "auxwindows/frmSettings.h"
#include "framework/Label.h"
#include "framework/PushButton.h"
#include "framework/Timer.h"
#include "workbench/frmCreate.h"

#include <QApplication>

using namespace testing_support;

namespace {

// The windows of a class that are open now.
template <class W>
int openWindowsOf() {
    // A window that was closed but not yet deleted is not counted.
    int count = 0;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* window = qobject_cast<W*>(widget); window && window->isVisible() && !window->isClosed()) {
            ++count;
        }
    }
    return count;
}

int openWindows() {
    // Counts every framework window, the main window included.
    return openWindowsOf<fw::Window>();
}

TEST_F(MainWindowTest, twoMouseDownsOnInstructionsShowOneWindow) {
    frmContents& window = openMainWindow();

    mouseDown(window.cmdAllData5());
    // implicitInstance after the first mouse down must return the window that mouse down opened.
    Window1* first = &fw::implicitInstance<Window1>();
    mouseDown(window.cmdAllData5());

    EXPECT_EQ(openWindowsOf<Window1>(), 1);
    EXPECT_EQ(&fw::implicitInstance<Window1>(), first);
    EXPECT_EQ(first->windowTitle(), QStringLiteral("Instructions For Using QuizForge Conversions App"));
    EXPECT_TRUE(window.isVisible()) << "the main window stays open beside it";
}

TEST_F(MainWindowTest, afterTheInstructionsWereClosedAMouseDownBuildsThemAgain) {
    frmContents& window = openMainWindow();
    mouseDown(window.cmdAllData5());
    fw::implicitInstance<Window1>().Close();
    // Deferred deletes run so the closed instance is destroyed before the count.
    flushDeferredDeletes();
    ASSERT_EQ(openWindowsOf<Window1>(), 0);

    mouseDown(window.cmdAllData5());

    EXPECT_EQ(openWindowsOf<Window1>(), 1);
}

TEST_F(MainWindowTest, theHiddenLabelsStillOpenTheirWindows) {
    fixtures::BankContent tablet;
    tablet.settings = fixtures::SettingsRow{QStringLiteral("Open"), QString()};
    folder.writeBank(bank::kTabletBank, tablet);
    frmContents& window = openMainWindow();

    mouseDown(window.cmdAllData4());
    mouseDown(window.cmdDecrypt());

    EXPECT_EQ(openWindowsOf<frmSettings>(), 1);
    EXPECT_EQ(fw::implicitInstance<frmSettings>().windowTitle(), QStringLiteral("QuizPilot 6.0 Settings"));
    EXPECT_EQ(openWindowsOf<frmDecrypt>(), 1);
    EXPECT_EQ(fw::implicitInstance<frmDecrypt>().windowTitle(), QStringLiteral("Untitled"));
}

TEST_F(MainWindowTest, theExportLabelOpensTheWorkbenchOnTheBanks) {
    folder.writeBank(bank::kQuizForge6Bank, {});
    folder.writeBank(bank::kTabletBank, {});
    frmContents& window = openMainWindow();

    mouseDown(window.cmdAllData());
    // A second mouse down must not open a second workbench.
    mouseDown(window.cmdAllData());

    EXPECT_EQ(openWindowsOf<frmCreate>(), 1);
    EXPECT_TRUE(services.boxes().isEmpty());
    EXPECT_EQ(services.quitCount(), 0);
}

TEST_F(MainWindowTest, theRedConversionLabelChangesNothing) {
    folder.writeBank(bank::kQuizForge5Bank, fixtures::sampleBank({2, 3, 1}));
    folder.writeBank(bank::kQuizForge6Bank, {});
    const QByteArray before = folder.bytes(bank::kQuizForge6Bank);
    frmContents& window = openMainWindow();

    mouseDown(window.cmdAllData6());
    // Waits 1200 ms, longer than Timer1's 1000 ms period, so a timer started by the mouse down
    // would have fired.
    QTest::qWait(1200);

    EXPECT_EQ(openWindows(), 1);
    EXPECT_EQ(window.Timer1()->Mode(), fw::Timer::kModeOff);
    EXPECT_TRUE(window.cmdConvert()->isEnabled());
    EXPECT_FALSE(window.lblWarning()->isVisibleTo(&window));
    EXPECT_EQ(window.txtCount()->Text(), QString());
    EXPECT_EQ(window.Source, nullptr);
    // The QuizForge 6.0 bank's bytes must match those read before the mouse down.
    EXPECT_EQ(folder.bytes(bank::kQuizForge6Bank), before);
    EXPECT_TRUE(services.boxes().isEmpty());
    EXPECT_EQ(services.quitCount(), 0);
}

TEST_F(MainWindowTest, exitQuitsWithoutAQuestion) {
    frmContents& window = openMainWindow();

    // Exit is a push button, so it is clicked rather than given a mouse down.
    click(window.cmdExit());

    EXPECT_EQ(services.quitCount(), 1);
    EXPECT_EQ(services.quitCode(), 0);
    EXPECT_TRUE(services.boxes().isEmpty());
}

}  // namespace
