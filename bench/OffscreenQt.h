#pragma once

#include <QApplication>

namespace bench {

// The process as the program runs it: a Qt application, here on the offscreen platform so that no
// display is needed. Every measurement that is compared with a window run starts one, even when it
// uses no window: once Qt has started, SQLCipher's encryption runs slower for the rest of the process
// (the processor's wide vector registers are left in a state that slows the older instructions the
// cipher uses; run "2b" shows by how much), and the comparison is to show our layers, not that.
class OffscreenQt {
public:
    OffscreenQt(int& argc, char** argv);

private:
    static int& preparedEnvironment(int& argc);

    QApplication m_application;
};

}  // namespace bench
