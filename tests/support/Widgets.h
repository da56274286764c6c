#pragma once

#include <gtest/gtest.h>
#include <QAbstractButton>
#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QRect>
#include <QTest>
#include <QWidget>
#include <initializer_list>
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

// Where a control lies in the window's content area, and the name of the panel that holds it (the
// content area's own name for a control placed on the window).
struct Placement {
    const char* name;
    const char* parent;
    QRect inWindow;
};

// Each control lies where the layout puts it, on its panel, and is shown with the window.
inline void expectLaidOut(QWidget* window, QWidget* content, std::initializer_list<Placement> placements) {
    for (const Placement& p : placements) {
        SCOPED_TRACE(p.name);
        QWidget* control = child<QWidget>(content, p.name);
        EXPECT_EQ(QRect(control->mapTo(content, QPoint(0, 0)), control->size()), p.inWindow);
        EXPECT_EQ(control->parentWidget()->objectName().toStdString(), p.parent);
        EXPECT_TRUE(control->isVisibleTo(window));
    }
}

// Destroys now the windows and objects whose deletion waits for the event loop.
inline void flushDeferredDeletes() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace testing_support
