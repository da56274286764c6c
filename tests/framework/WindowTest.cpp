/*
 * Tests the single instance that fw::implicitInstance keeps for each window class. The first
 * reference builds the window through Layout, CreateControls and Open, and shows it unless its
 * layout is invisible. Later references return the same object until Close or the close box ends
 * it. Each test starts from a cleared static hook and counter. Beyond the build, the tests check
 * that Show is refused after Close or fw::Quit, that the layout sets the title, background and
 * size, and that ControlByName filters by class.
 */
#include "ScriptedServices.h"
#include "TestFormWindow.h"
#include "Widgets.h"
#include "framework/Framework.h"

#include <gtest/gtest.h>
#include <QPointer>
#include <QTest>

using testing_support::flushDeferredDeletes;
using testing_support::ScriptedServices;

namespace {

class WindowTest : public ::testing::Test {
protected:
    // onOpen and openCount are static, so they outlive each test; resetting them here keeps counts
    // such as 1 or 2 exact for the test that checks them.
    void SetUp() override {
        TestFormWindow::onOpen = nullptr;
        TestFormWindow::openCount = 0;
    }
    // Clearing the hook drops lambdas that capture a test's locals by reference, such as
    // seenInOpen, so nothing can call into a finished test's frame.
    void TearDown() override { TestFormWindow::onOpen = nullptr; }

    ScriptedServices services;
};

TEST_F(WindowTest, theImplicitInstanceIsBuiltOnceInLayoutControlsOpenOrderAndShown) {
    TestFormWindow& first = fw::implicitInstance<TestFormWindow>();
    TestFormWindow& second = fw::implicitInstance<TestFormWindow>();

    // One object for two references, and openCount of 1 shows Open ran once; steps records the
    // build order.
    EXPECT_EQ(&first, &second);
    EXPECT_EQ(TestFormWindow::openCount, 1);
    EXPECT_EQ(first.steps, QStringList({"Layout", "CreateControls", "Open"}));
    EXPECT_TRUE(first.isVisible());
}

TEST_F(WindowTest, storedValuesRaiseNoEventsBecauseHandlersAreBoundAfterThem) {
    TestFormWindow& window = fw::implicitInstance<TestFormWindow>();
    // The layout's stored value is in place while both handler counters stay 0, so storing values
    // fires none of the handlers.
    EXPECT_TRUE(window.ui.RadioButton1->Value());
    EXPECT_EQ(window.radioActions, 0);
    EXPECT_EQ(window.listChanges, 0);
}

TEST_F(WindowTest, showingALiveWindowAgainRunsNoneOfItsCode) {
    TestFormWindow& window = fw::implicitInstance<TestFormWindow>();
    // Text typed after the build; if either Show below rebuilt the window, this would go back to
    // the layout's value.
    window.ui.txtFile->setText(QStringLiteral("typed"));
    window.hide();

    // Both routes, a fresh reference and the object itself, must only show the window: openCount
    // stays 1 and steps keeps its three entries.
    fw::implicitInstance<TestFormWindow>().Show();
    window.Show();

    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(TestFormWindow::openCount, 1);
    EXPECT_EQ(window.steps.size(), 3);
    EXPECT_EQ(window.ui.txtFile->Text(), QStringLiteral("typed"));
}

TEST_F(WindowTest, aClosedWindowIsNoLongerTheInstanceEvenBeforeItIsDestroyed) {
    TestFormWindow& first = fw::implicitInstance<TestFormWindow>();
    // QPointer reads null once the window is deleted, so it tells when the deferred deletion has
    // happened without touching freed memory.
    QPointer<TestFormWindow> old(&first);
    first.ui.txtFile->setText(QStringLiteral("typed"));

    first.Close();
    ASSERT_FALSE(old.isNull()) << "destroyed only once the running handler returns";
    EXPECT_FALSE(old->isVisible());
    // The old object still exists, yet a new reference builds afresh: openCount goes to 2 and
    // txtFile shows the layout's text instead of the typed one.
    TestFormWindow& second = fw::implicitInstance<TestFormWindow>();

    EXPECT_NE(&second, old.data());
    EXPECT_EQ(TestFormWindow::openCount, 2);
    EXPECT_EQ(second.ui.txtFile->Text(), QStringLiteral("MQF6.sqlite")) << "starts again from the layout";
    // Runs the pending deferred deletions, after which the QPointer reads null.
    flushDeferredDeletes();
    EXPECT_TRUE(old.isNull());
}

TEST_F(WindowTest, theCloseBoxEndsTheInstanceLikeClose) {
    TestFormWindow& first = fw::implicitInstance<TestFormWindow>();
    QPointer<TestFormWindow> old(&first);
    first.close();  // what the window system's close box does
    // The close box marks the window closed just as Close does, so the next reference builds a new
    // window.
    EXPECT_TRUE(old->isClosed());
    EXPECT_NE(&fw::implicitInstance<TestFormWindow>(), old.data());
}

TEST_F(WindowTest, aClosedWindowDoesNotShowItselfAgain) {
    TestFormWindow& window = fw::implicitInstance<TestFormWindow>();
    // The object is still alive because its deletion is deferred, but Show must not bring a closed
    // window back.
    window.Close();
    window.Show();
    EXPECT_FALSE(window.isVisible());
}

TEST_F(WindowTest, afterQuitNoWindowShowsItself) {
    TestFormWindow& live = fw::implicitInstance<TestFormWindow>();
    live.hide();
    // After Quit, Show is refused both for a live hidden window and for one built afterwards, and
    // the quit reaches the services once.
    fw::Quit(0);

    live.Show();
    InvisibleTestWindow& hidden = fw::implicitInstance<InvisibleTestWindow>();
    hidden.Show();

    EXPECT_FALSE(live.isVisible());
    EXPECT_FALSE(hidden.isVisible());
    EXPECT_EQ(services.quitCount(), 1);
}

TEST_F(WindowTest, aWindowWhoseOpenQuitsIsNeverShown) {
    services.answer(fw::kOk);
    // Open shows a box and quits, so the build ends without showing the window; the Show after it
    // is refused as after any Quit.
    TestFormWindow::onOpen = [](TestFormWindow&) {
        fw::MsgBox(QStringLiteral("Cannot open the Target Database.  Aborting."));
        fw::Quit(0);
    };
    TestFormWindow& window = fw::implicitInstance<TestFormWindow>();
    window.Show();  // what the label's handler does next

    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(services.quitCount(), 1);
    EXPECT_EQ(services.boxTexts(), QStringList({"Cannot open the Target Database.  Aborting."}));
}

TEST_F(WindowTest, aWindowClosedInItsOpenIsNotShownAndTheNextReferenceBuildsAgain) {
    // Closing inside Open leaves the built window hidden, and it no longer counts as the instance.
    TestFormWindow::onOpen = [](TestFormWindow& window) { window.Close(); };
    TestFormWindow& first = fw::implicitInstance<TestFormWindow>();
    EXPECT_FALSE(first.isVisible());
    // The hook is cleared first so that the rebuilt window does not close itself as well.
    TestFormWindow::onOpen = nullptr;
    EXPECT_NE(&fw::implicitInstance<TestFormWindow>(), &first);
}

TEST_F(WindowTest, aReferenceMadeWhileTheWindowOpensFindsThatWindow) {
    TestFormWindow* seenInOpen = nullptr;
    // A reference taken inside Open must return the window that is opening rather than start a
    // second build, so openCount stays 1.
    TestFormWindow::onOpen = [&seenInOpen](TestFormWindow&) {
        seenInOpen = &fw::implicitInstance<TestFormWindow>();
    };
    TestFormWindow& window = fw::implicitInstance<TestFormWindow>();
    EXPECT_EQ(seenInOpen, &window);
    EXPECT_EQ(TestFormWindow::openCount, 1);
}

TEST_F(WindowTest, eachWindowClassHasItsOwnInstance) {
    TestFormWindow& plain = fw::implicitInstance<TestFormWindow>();
    ResizeableTestWindow& resizeable = fw::implicitInstance<ResizeableTestWindow>();
    // The cast needs ResizeableTestWindow to derive from TestFormWindow; both builds add to the
    // shared openCount, giving 2.
    EXPECT_NE(static_cast<TestFormWindow*>(&resizeable), &plain);
    EXPECT_EQ(TestFormWindow::openCount, 2);
}

TEST_F(WindowTest, titleAndWhiteBackgroundComeFromTheLayout) {
    TestFormWindow& window = fw::implicitInstance<TestFormWindow>();
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Test  Form"));
    EXPECT_TRUE(window.content()->autoFillBackground());
    EXPECT_EQ(window.content()->palette().color(QPalette::Window), QColor(0xFFFFFF));
}

TEST_F(WindowTest, theContentKeepsTheLayoutsSizeAndTheWindowCannotBeResized) {
    TestFormWindow& window = fw::implicitInstance<TestFormWindow>();
    // Sizes are read only once the window system has exposed the window.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    EXPECT_EQ(window.content()->size(), QSize(400, 300));
    // Equal minimum and maximum sizes fix the window, so the resize below must leave the content
    // at 400 by 300.
    EXPECT_EQ(window.minimumSize(), window.maximumSize());
    window.resize(window.width() + 200, window.height() + 100);
    // The short wait lets any resize event be delivered before the size is read again.
    QTest::qWait(20);
    EXPECT_EQ(window.content()->size(), QSize(400, 300));
}

TEST_F(WindowTest, aResizeableLayoutOpensAtItsSizeAndCanGrow) {
    ResizeableTestWindow& window = fw::implicitInstance<ResizeableTestWindow>();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_EQ(window.content()->size(), QSize(400, 300));

    // Grown by 200 by 100, the content follows to 600 by 400 while cmdGo keeps its geometry.
    window.resize(window.width() + 200, window.height() + 100);
    QTest::qWait(20);
    EXPECT_EQ(window.content()->size(), QSize(600, 400));
    EXPECT_EQ(window.ui.cmdGo->geometry(), QRect(300, 270, 80, 20)) << "controls keep their place";
}

TEST_F(WindowTest, aLayoutThatIsNotVisibleBuildsTheWindowWithoutShowingIt) {
    InvisibleTestWindow& window = fw::implicitInstance<InvisibleTestWindow>();
    // An invisible layout still runs Open, counted in the shared counter, but leaves the window
    // hidden until Show.
    EXPECT_EQ(TestFormWindow::openCount, 1);
    EXPECT_FALSE(window.isVisible());
    window.Show();
    EXPECT_TRUE(window.isVisible());
}

TEST_F(WindowTest, controlsAreFoundByTheirNames) {
    TestFormWindow& window = fw::implicitInstance<TestFormWindow>();
    // ControlByName needs both the name and the requested class to match, so txtCount asked for as
    // a Label, or an unknown name, gives null.
    EXPECT_EQ(window.ControlByName<fw::TextField>(QStringLiteral("txtCount")), window.ui.txtCount);
    EXPECT_EQ(window.ControlByName<fw::Label>(QStringLiteral("txtCount")), nullptr) << "wrong class";
    EXPECT_EQ(window.ControlByName<QWidget>(QStringLiteral("nothing")), nullptr);
}

}  // namespace
