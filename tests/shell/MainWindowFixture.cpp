/*
 * Prepares each main-window test: a temporary application folder whose resources folder holds a
 * copy of the product picture, and scripted services rooted there. Teardown closes every window
 * and runs deferred deletes so no window outlives its test.
 */
#include "MainWindowFixture.h"

#include "framework/Window.h"
#include "shell/ProductPicture.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTest>
#include <stdexcept>

namespace testing_support {

namespace {

// Where the staged program keeps its picture, below the application folder.
QString resourcesOf(const AppFolder& folder) {
    return QDir(folder.path()).filePath(QStringLiteral("MQFConvert/Resources"));
}

}  // namespace

// services is built from folder, so folder must stay declared before services in the class.
MainWindowTest::MainWindowTest() : services(folder.path(), resourcesOf(folder)) {
    QDir().mkpath(resourcesPath());
    // A failed copy throws, so the fixture cannot be built and no test runs without the picture
    // unless it removes it itself.
    if (!QFile::copy(QStringLiteral(MQF_PRODUCT_PICTURE), picturePath())) {
        throw std::runtime_error("cannot copy the product picture into the test's resources folder");
    }
    shell::forgetProductPicture();
}

void MainWindowTest::TearDown() {
    QApplication::closeAllWindows();
    // Closed windows are deleted now rather than leaking into the next test.
    flushDeferredDeletes();
    shell::forgetProductPicture();
}

frmContents& MainWindowTest::openMainWindow() {
    return fw::implicitInstance<frmContents>();
}

QString MainWindowTest::resourcesPath() const {
    return resourcesOf(folder);
}

QString MainWindowTest::picturePath() const {
    return QDir(resourcesPath()).filePath(QStringLiteral("Mossbridge QuizForge 6.0.png"));
}

void MainWindowTest::removePicture() const {
    QFile::remove(picturePath());
}

bool MainWindowTest::waitUntil(const std::function<bool()>& condition, int milliseconds) {
    return QTest::qWaitFor(condition, milliseconds);
}

}  // namespace testing_support
