#pragma once

#include <QMainWindow>
#include <QPointer>
#include <QString>
#include <type_traits>

namespace fw {

class Window;

// The implicit instance of the window class W: the live window, else a newly built one (see
// Window). A closed window is no longer live, even before it is destroyed.
template <class W>
W& implicitInstance();

// A window of the application. A subclass applies its layout (a Qt Designer form) to the content
// area, binds its controls' events to its handlers, and handles Open. It is built through
// implicitInstance<W>(), in this order:
//   1. Layout(content): the stored window properties and controls with their stored values;
//   2. the window takes its title, content size, background and resizability from the layout;
//   3. CreateControls(): the subclass binds its handlers, so stored values raise no events;
//   4. Event_Open();
//   5. the window shows itself, unless its layout says it is invisible, it was closed meanwhile,
//      or the application is quitting.
// The form's top-level widget may carry the dynamic properties "BackColor" (the background colour,
// applied unless "HasBackColor" is false), "Resizeable" (default false: the content keeps exactly
// the form's size), "Visible" and the frame's buttons "MinimizeButton" and "MaximizeButton"
// (each default true; no maximize button on a window that cannot be resized).
class Window : public QMainWindow {
    Q_OBJECT

public:
    Window();
    ~Window() override;

    // Shows the window non-modally and brings it to the front; runs none of the window's code.
    // Does nothing once the window was closed or Quit was called.
    void Show();
    // Ends the instance: the window closes and is destroyed once the running handler returns.
    void Close();
    bool isClosed() const { return m_closed; }

    // The content area, below the menu bar, on which the layout places the controls.
    QWidget* content() const { return m_content; }
    // The control registered under the name, or nullptr.
    template <class T = QWidget>
    T* ControlByName(const QString& name) const {
        return m_content->findChild<T*>(name);
    }

protected:
    virtual void Layout(QWidget* content) = 0;
    virtual void CreateControls() {}
    virtual void Event_Open() {}

    void closeEvent(QCloseEvent* event) override;

private:
    template <class W>
    friend W& implicitInstance();

    void build();
    void applyWindowProperties();
    void applyFrameButtons(bool resizeable);

    QWidget* m_content;
    bool m_closed = false;
};

template <class W>
W& implicitInstance() {
    static_assert(std::is_base_of_v<Window, W>, "implicit instances are windows");
    static QPointer<W> live;
    if (!live || live->isClosed()) {
        W* window = new W();
        // Live from here on: a reference made while the window opens finds this one.
        live = window;
        static_cast<Window*>(window)->build();
    }
    return *live;
}

}  // namespace fw
