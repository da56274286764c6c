#pragma once

#include <QAbstractButton>
#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QTest>
#include <QWidget>
#include <stdexcept>
#include <string>

namespace testing_support {

// The descendant of that name and type; throws (so GoogleTest fails the test) when there is none.
template <class T>
T* child(QObject* parent, const char* name) {
    if (!parent) {
        throw std::runtime_error(std::string("no parent to look for '") + name + "' in");
    }
    T* found = parent->findChild<T*>(QString::fromLatin1(name));
    if (!found) {
        throw std::runtime_error(std::string("no child '") + name + "' of the expected type in '" +
                                 parent->objectName().toStdString() + "'");
    }
    return found;
}

// A mouse click of the left button in the middle of the button, as the user makes it.
inline void click(QAbstractButton* button) {
    QTest::mouseClick(button, Qt::LeftButton);
}

// The left mouse button going down on the control.
inline void mouseDown(QWidget* control) {
    QTest::mousePress(control, Qt::LeftButton);
}

// Destroys now the windows and objects whose deletion waits for the event loop.
inline void flushDeferredDeletes() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace testing_support
