/*
 * Keeps the one application object in a file-level pointer that instance() returns; only the
 * object that set the pointer clears it. The shared menu bar is held through a QPointer, so a
 * destroyed bar reads as nullptr. Setting a bar installs it on the framework windows already open.
 */
#include "framework/Application.h"

#include "framework/MenuItem.h"
#include "framework/TextStyle.h"
#include "framework/Window.h"

#include <QApplication>

namespace fw {

namespace {

Application* g_application = nullptr;

}  // namespace

Application::Application(QObject* parent) : QObject(parent) {
    Q_ASSERT_X(!g_application, "fw::Application", "one application object per run");
    g_application = this;
    applySystemFont();
}

Application::~Application() {
    if (g_application == this) {
        g_application = nullptr;
    }
}

Application* Application::instance() {
    return g_application;
}

fw::MenuBar* Application::MenuBar() const {
    return m_menuBar.data();
}

void Application::setMenuBar(fw::MenuBar* bar) {
    m_menuBar = bar;
    if (!bar) {
        return;
    }
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget* widget : windows) {
        // Only framework windows that are still open get the bar; any other top-level widget is
        // skipped.
        if (auto* window = qobject_cast<Window*>(widget); window && !window->isClosed()) {
            bar->installOn(window->menuBar());
        }
    }
}

}  // namespace fw
