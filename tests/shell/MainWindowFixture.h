#pragma once

#include "BankFixtures.h"
#include "ScriptedServices.h"
#include "Widgets.h"
#include "shell/frmContents.h"

#include <gtest/gtest.h>
#include <QString>
#include <functional>

namespace testing_support {

// A temporary application folder holding the staged program's resources folder (with the
// product picture unless a test takes it away), and scripted boxes. Every window a test opens is
// closed and destroyed after it.
class MainWindowTest : public ::testing::Test {
protected:
    MainWindowTest();
    void TearDown() override;

    // The main window as start-up builds it.
    frmContents& openMainWindow();

    QString resourcesPath() const;
    QString picturePath() const;
    void removePicture() const;

    // Runs the event loop until the condition holds or the time is up; true when it holds.
    static bool waitUntil(const std::function<bool()>& condition, int milliseconds = 5000);

    AppFolder folder;
    ScriptedServices services;
};

}  // namespace testing_support
