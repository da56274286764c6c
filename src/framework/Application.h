#pragma once

#include <QObject>
#include <QPointer>

namespace fw {

class MenuBar;

// The application object: exactly one lives for the run, created after the QApplication. It makes
// the "System" font the default and holds the menu bar that every window shows.
class Application : public QObject {
    Q_OBJECT

public:
    explicit Application(QObject* parent = nullptr);
    ~Application() override;

    // The live application object, or nullptr.
    static Application* instance();

    // The menu bar every window shows. The application does not own it; it must outlive the
    // windows and be destroyed before the QApplication.
    fw::MenuBar* MenuBar() const;
    // Installs the bar on every window from now on, and on the windows already open.
    void setMenuBar(fw::MenuBar* bar);

private:
    QPointer<fw::MenuBar> m_menuBar;
};

}  // namespace fw
