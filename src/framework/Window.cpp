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

// A flag of the layout's top-level widget; an ordinary window has it unless the layout says false.
bool layoutFlag(const QWidget* content, const char* name) {
    const QVariant value = content->property(name);
    return !value.isValid() || value.toBool();
}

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

    const bool resizeable = m_content->property("Resizeable").toBool();
    applyFrameButtons(resizeable);

    // The controls are placed by position, never by a layout: the content keeps the form's size
    // and controls outside it stay where they are, cut off.
    const QSize contentSize = m_content->size();
    m_content->setFixedSize(contentSize);
    if (resizeable) {
        layout()->activate();
        const QSize windowSize = minimumSize();
        m_content->setMinimumSize(kMinimumContentSide, kMinimumContentSide);
        m_content->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        resize(windowSize);
    } else {
        layout()->setSizeConstraint(QLayout::SetFixedSize);
    }
}

void Window::applyFrameButtons(bool resizeable) {
    // Only the buttons asked for: a window that cannot be resized has nothing to maximize to.
    Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                            Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (layoutFlag(m_content, "MinimizeButton")) {
        flags |= Qt::WindowMinimizeButtonHint;
    }
    if (resizeable && layoutFlag(m_content, "MaximizeButton")) {
        flags |= Qt::WindowMaximizeButtonHint;
    }
    setWindowFlags(flags);
}

}  // namespace fw
