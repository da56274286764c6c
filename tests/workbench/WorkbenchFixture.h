#pragma once

#include "BankFixtures.h"
#include "ScriptedServices.h"
#include "Widgets.h"
#include "framework/Listbox.h"
#include "framework/PushButton.h"
#include "framework/TextField.h"
#include "workbench/frmCreate.h"

#include <gtest/gtest.h>
#include <QStringList>

namespace testing_support {

// A bank holding the chapters in that order, one question for each entry of questionChapters
// (under that chapter name) and `terms` terminology rows.
fixtures::BankContent bankOf(const QStringList& chapters, const QStringList& questionChapters = {},
                             int terms = 0);

// Runs statements on a bank of the application folder, as another program would.
void changeBank(const AppFolder& folder, const bank::BankLocation& bank, const QStringList& statements);

// The rows of a list, top to bottom.
QStringList rowsOf(fw::Listbox* list);

// Selects the row with a mouse click, as the user does.
void chooseRow(fw::Listbox* list, int row);

// A temporary application folder with scripted boxes; every workbench a test opens is closed and
// destroyed after it.
class WorkbenchTest : public ::testing::Test {
protected:
    void TearDown() override;

    // The workbench as the main window's export label reaches it.
    frmCreate& openWorkbench();

    // The text of a text field of the window, by name.
    static QString field(frmCreate& window, const char* name);
    static fw::Listbox* list(frmCreate& window, const char* name);

    AppFolder folder;
    ScriptedServices services{folder.path()};
};

}  // namespace testing_support
