#include "framework/Window.h"

#include "framework/Application.h"
#include "framework/MenuItem.h"
#include "framework/Services.h"
#include "framework/TextStyle.h"

#include <QCloseEvent>
#include <QLayout>
#include <QMenuBar>

namespace fw {

namespace {

constexpr int kMinimumContentSide = 64;

}  // namespace

Window::Window() : m_content(new QWidget) {
    setAttribute(Qt::WA_DeleteOnClose);
    setCentralWidget(m_content);
}

Window::~Window() = default;

void Window::Show() {
    if (m_closed || quitRequested()) {
        return;
    }
    if (isMinimized()) {
        setWindowState(windowState() & ~Qt::WindowMinimized);
    }
    show();
    raise();
    activateWindow();
}

void Window::Close() {
    close();
}

void Window::closeEvent(QCloseEvent* event) {
    QMainWindow::closeEvent(event);
    if (event->isAccepted()) {
        m_closed = true;
    }
}

void Window::build() {
    Layout(m_content);
    applyWindowProperties();
    CreateControls();
    Event_Open();
    const QVariant visible = m_content->property("Visible");
    if (visible.isValid() && !visible.toBool()) {
        return;
    }
    Show();
}

void Window::applyWindowProperties() {
    if (objectName().isEmpty()) {
        setObjectName(m_content->objectName());
    }
    setWindowTitle(m_content->windowTitle());

    const QVariant backColor = m_content->property("BackColor");
    const QVariant hasBackColor = m_content->property("HasBackColor");
    if (backColor.isValid() && (!hasBackColor.isValid() || hasBackColor.toBool())) {
        applyColor(m_content, QPalette::Window, backColor.value<QColor>());
        m_content->setAutoFillBackground(true);
    }

    if (Application* application = Application::instance(); application && application->MenuBar()) {
        application->MenuBar()->installOn(menuBar());
    }

    // The controls are placed by position, never by a layout: the content keeps the form's size
    // and controls outside it stay where they are, cut off.
    const QSize contentSize = m_content->size();
    m_content->setFixedSize(contentSize);
    if (m_content->property("Resizeable").toBool()) {
        layout()->activate();
        const QSize windowSize = minimumSize();
        m_content->setMinimumSize(kMinimumContentSide, kMinimumContentSide);
        m_content->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        resize(windowSize);
    } else {
        layout()->setSizeConstraint(QLayout::SetFixedSize);
    }
}

}  // namespace fw
