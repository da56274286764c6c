// Runs the GoogleTest suites inside a QApplication on Qt's offscreen platform (no display needed).
// Between tests every window left open is closed and destroyed, so each test starts with no live
// window; boxes that no test scripted fail the test instead of waiting for a click.

#include "ScriptedServices.h"
#include "Widgets.h"
#include "framework/TextStyle.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QWidget>
#include <cstdio>

namespace {

QtMessageHandler g_standardMessages = nullptr;

// The offscreen platform says so each time a window asks for what it cannot do (raise, size hints).
void quietOffscreenNotices(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (message.startsWith(QLatin1String("This plugin does not support"))) {
        return;
    }
    if (g_standardMessages) {
        g_standardMessages(type, context, message);
    } else {
        fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
    }
}

class CloseWindowsAfterEachTest : public ::testing::EmptyTestEventListener {
    void OnTestEnd(const ::testing::TestInfo&) override {
        const QWidgetList windows = QApplication::topLevelWidgets();
        for (QWidget* window : windows) {
            if (window->testAttribute(Qt::WA_DeleteOnClose) || window->isVisible()) {
                window->close();
            }
        }
        testing_support::flushDeferredDeletes();
    }
};

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QTemporaryDir runtimeDir;
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR") && runtimeDir.isValid()) {
        QFile::setPermissions(runtimeDir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv("XDG_RUNTIME_DIR", runtimeDir.path().toLocal8Bit());
    }

    g_standardMessages = qInstallMessageHandler(quietOffscreenNotices);
    QApplication application(argc, argv);
    fw::applySystemFont();
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new CloseWindowsAfterEachTest);

    // Outside any test's own script, a box fails the test that showed it and Quit only records.
    testing_support::ScriptedServices unscripted;
    return RUN_ALL_TESTS();
}
