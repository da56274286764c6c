/*
 * Runs the real start-up and wind-down. Start-up must show only the main window, carrying the
 * shared bar's File and Edit menus, and Ctrl+Q must quit from the instructions window. Wind-down
 * closes every window, clears the application instance and destroys the menus. TearDown winds down
 * the application a test still holds, then lets the base fixture close and delete what is left.
 */
#include "MainWindowFixture.h"
#include "auxwindows/Window1.h"
#include "framework/Label.h"
#include "shell/MainMenuBar.h"
#include "shell/StartUp.h"

#include <QApplication>
#include <QMenuBar>

using namespace testing_support;

namespace {

class StartUpTest : public MainWindowTest {
protected:
    void TearDown() override {
        shell::windDown(std::move(application));
        MainWindowTest::TearDown();
    }

    std::unique_ptr<MQFConvert> application;
};

// Collects visible framework windows whether or not they were closed.
QList<fw::Window*> shownWindows() {
    QList<fw::Window*> windows;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* window = qobject_cast<fw::Window*>(widget); window && window->isVisible()) {
            windows << window;
        }
    }
    return windows;
}

TEST_F(StartUpTest, opensOnlyTheMainWindowUnderTheMenuBar) {
    application = shell::startUp();

    const QList<fw::Window*> windows = shownWindows();
    ASSERT_EQ(windows.size(), 1);
    EXPECT_EQ(windows.first(), &fw::implicitInstance<frmContents>());
    EXPECT_EQ(fw::Application::instance(), application.get());
    // The application's menu bar must be the one shared instance, not a copy.
    EXPECT_EQ(application->MenuBar(), &MainMenuBar::implicitInstance());
    QStringList menus;
    for (QAction* menu : windows.first()->menuBar()->actions()) {
        menus << menu->text();
    }
    EXPECT_EQ(menus, QStringList({QStringLiteral("&File"), QStringLiteral("&Edit")}));
    EXPECT_TRUE(services.boxes().isEmpty());
}

TEST_F(StartUpTest, theQuitShortcutEndsTheApplicationFromAnotherWindow) {
    application = shell::startUp();
    mouseDown(fw::implicitInstance<frmContents>().cmdAllData5());
    Window1& instructions = fw::implicitInstance<Window1>();
    instructions.activateWindow();
    // Waits until the instructions window is active so the key press reaches it.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&instructions));

    QTest::keyClick(&instructions, Qt::Key_Q, Qt::ControlModifier);

    EXPECT_EQ(services.quitCount(), 1);
    EXPECT_TRUE(services.boxes().isEmpty());
}

TEST_F(StartUpTest, windingDownClosesTheWindowsAndReleasesTheMenuBar) {
    application = shell::startUp();
    // The QPointer turns null once the menu is destroyed, which shows wind-down released the bar's
    // menus.
    QPointer<QMenu> editMenu = MainMenuBar::implicitInstance().Child(QStringLiteral("EditMenu"))->menu();

    shell::windDown(std::move(application));

    EXPECT_TRUE(shownWindows().isEmpty());
    EXPECT_EQ(fw::Application::instance(), nullptr);
    EXPECT_TRUE(editMenu.isNull());
}

}  // namespace
