/*
 * Sets up the run in a fixed order (application object, menu bar, main window) and tears it down
 * with the windows first and the menu bar last.
 */
#include "shell/StartUp.h"

#include "framework/Window.h"
#include "shell/MainMenuBar.h"
#include "shell/frmContents.h"

#include <QApplication>
#include <QEvent>

namespace shell {

std::unique_ptr<MQFConvert> startUp() {
    auto application = std::make_unique<MQFConvert>();
    application->setMenuBar(&MainMenuBar::implicitInstance());
    fw::implicitInstance<frmContents>();
    return application;
}

void windDown(std::unique_ptr<MQFConvert> application) {
    QApplication::closeAllWindows();
    // Deletes now what closing the windows scheduled for later deletion, while the application
    // object still exists.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    application.reset();
    MainMenuBar::releaseImplicitInstance();
}

}  // namespace shell
