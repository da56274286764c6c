/*
 * Tests the settings window opened by the main window's cmdAllData4 mouse-down handler, which
 * shows the mode (Extra7) and email (Extra8) from Settings2 in the tablet bank and saves them
 * back. The fixture writes tablet banks, finds the window a click built by comparing the top-level
 * frmSettings windows before and after, and reads rows back from the file through its own
 * connection. The opening tests check that nothing is written, and check the box shown and what
 * follows when the bank is missing, has another key, is locked, or has settings that cannot be
 * read or no settings row. The saving tests check that choosing a mode saves at once and Exit
 * saves and closes, while the close box saves nothing. They also check that a save that fails is
 * told in a box and does not stop the next save from landing.
 */
#include "MainWindowFixture.h"
#include "OtherProgram.h"
#include "SmallDisk.h"
#include "StatementWatch.h"
#include "auxwindows/SettingsRow.h"
#include "auxwindows/frmSettings.h"
#include "framework/Label.h"
#include "framework/PushButton.h"
#include "framework/RadioButton.h"
#include "framework/RoundRectangle.h"
#include "framework/TextArea.h"
#include "framework/TextField.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPointer>

using namespace Qt::StringLiterals;
using namespace testing_support;

namespace {

// txtNotes shows this text whenever Study Mode is chosen, at opening or after RadioButton1 is
// clicked.
const QString kStudyNotes =
    u"Study Mode has no restrictions on the user.  The iPad app can be used normally as a study aid."_s;
// txtNotes shows this text only while Testing Mode is chosen.
const QString kTestingNotes =
    u"The Testing Mode locks certain controls on the QuizPilot iOS app so users can not see their score. "
    u"Their scores are also stored after use."_s;
// Every box for a save that did not land starts with this sentence.
const QString kNotSaved = u"The settings were not saved."_s;
// The box at opening starts with this when there is no table, no row, or no Extra8 column; it is
// not used when the table exists but cannot be read.
const QString kNoSettingsRow = u"The tablet question bank QuizPilot 6.0/MQF6.sqlite holds no settings row"_s;

// Builds the two-column Row that storedSettings returns, so expected and stored rows compare
// directly.
Row settings(const QString& mode, const QString& email) {
    return {{u"Extra7"_s, mode}, {u"Extra8"_s, email}};
}

class SettingsWindowTest : public MainWindowTest {
protected:
    void writeTabletBank(const QString& mode, const QString& email) {
        fixtures::BankContent content;
        content.settings = fixtures::SettingsRow{mode, email};
        // The bank gets exactly one settings row holding mode and email.
        folder.writeBank(bank::kTabletBank, content);
    }

    // The settings window as its only opener reaches it: the main window's invisible label. It is
    // the window the click built, also when that window closed itself while opening.
    frmSettings& openSettings() {
        // The list of windows taken before the click is how a newly built window is told apart
        // from an existing one, even one that closed itself while opening and is therefore no
        // longer visible.
        const QList<frmSettings*> before = settingsWindows();
        openMainWindow().cmdAllData4_MouseDown(0, 0);
        for (frmSettings* window : settingsWindows()) {
            if (!before.contains(window)) {
                return *window;
            }
        }
        // If no new frmSettings appeared, the click reused a window that was already open, and the
        // implicit instance is that window.
        return fw::implicitInstance<frmSettings>();  // it was open already
    }

    static QList<frmSettings*> settingsWindows() {
        QList<frmSettings*> windows;
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (auto* window = qobject_cast<frmSettings*>(widget)) {
                windows << window;
            }
        }
        return windows;
    }

    static void expectShows(frmSettings& window, const QString& mode, const QString& email) {
        EXPECT_TRUE(window.isVisible());
        EXPECT_EQ(window.txtExtra7()->Text(), mode);
        EXPECT_EQ(window.txtEmail()->Text(), email);
        // Testing Mode is expected only when the shown mode is exactly "Closed".
        EXPECT_EQ(window.RadioButton2()->Value(), mode == u"Closed"_s);
    }

    // Statements run on the tablet bank by another program.
    void run(const QStringList& statements) const {
        // On a failing statement, ASSERT_FALSE returns only from this helper, and the failure
        // names the statement.
        auto database = connect(folder, bank::kTabletBank);
        for (const QString& statement : statements) {
            ASSERT_FALSE(database->SQLExecute(statement).failed()) << statement.toStdString();
        }
    }

    // Extra7 and Extra8 of every row of Settings2, as the file holds them.
    QList<Row> storedSettings() const {
        QList<Row> rows;
        // Only Extra7 and Extra8 are kept, in file order, so other columns never affect the
        // comparison.
        for (const Row& row : readTable(folder, bank::kTabletBank, u"Settings2"_s)) {
            rows << settings(row.value(u"Extra7"_s), row.value(u"Extra8"_s));
        }
        return rows;
    }

    static void typeInto(fw::TextField* field, const QString& text) {
        // Clearing first makes the typed text replace the field's contents instead of adding to
        // them.
        field->clear();
        QTest::keyClicks(field, text);
    }
};

// --- The window as laid out ---

TEST_F(SettingsWindowTest, theControlsLieWhereTheLayoutPutsThemInTheirTabOrder) {
    // These placements are checked after the 200x100 resize, so they must hold at the larger size
    // too.
    const std::initializer_list<Placement> placements = {
        {"RoundRectangle2", "frmSettings", {348, 54, 375, 284}},
        {"txtNotes", "RoundRectangle2", {368, 74, 340, 244}},
        {"PushButton1", "frmSettings", {654, 422, 80, 20}},
        {"RoundRectangle1", "frmSettings", {75, 114, 222, 165}},
        {"RadioButton1", "RoundRectangle1", {95, 152, 182, 20}},
        {"RadioButton2", "RoundRectangle1", {95, 205, 182, 20}},
        {"txtExtra7", "frmSettings", {115, 54, 80, 22}},
        {"txtEmail", "frmSettings", {82, 329, 215, 22}},
        {"Label1", "frmSettings", {82, 305, 229, 20}},
    };
    writeTabletBank(u"Open"_s, u"results@example.org"_s);
    frmSettings& window = openSettings();
    QWidget* content = window.content();
    // 762+200 = 962 and 462+100 = 562 are the sizes checked after the resize.
    ASSERT_EQ(content->size(), QSize(762, 462));
    EXPECT_EQ(window.windowTitle(), u"QuizPilot 6.0 Settings"_s);
    EXPECT_EQ(content->palette().color(QPalette::Window), QColor(0xFFFFFF));
    EXPECT_TRUE(window.windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_TRUE(window.windowFlags() & Qt::WindowMaximizeButtonHint);

    window.resize(window.size() + QSize(200, 100));
    EXPECT_EQ(content->size(), QSize(962, 562)) << "the window can be resized";

    expectLaidOut(&window, content, placements);

    QStringList tabOrder;
    const QStringList focusable{u"PushButton1"_s, u"RadioButton1"_s, u"RadioButton2"_s,
                                u"txtNotes"_s,    u"txtExtra7"_s,    u"txtEmail"_s};
    // The walk follows the focus chain once round, from PushButton1 back to itself, keeping only
    // the six focusable controls in the order met.
    QWidget* at = window.PushButton1();
    do {
        if (focusable.contains(at->objectName())) {
            tabOrder << at->objectName();
        }
        at = at->nextInFocusChain();
    } while (at != window.PushButton1());
    EXPECT_EQ(tabOrder, focusable);
}

TEST_F(SettingsWindowTest, theTextsAndColoursAreTheStoredOnes) {
    writeTabletBank(u"Open"_s, QString());
    frmSettings& window = openSettings();

    EXPECT_EQ(window.txtNotes()->Text(), kStudyNotes);
    EXPECT_TRUE(window.txtNotes()->font().bold());
    EXPECT_EQ(window.txtNotes()->TextColor(), QColor(0x008080));
    EXPECT_FALSE(window.txtNotes()->isReadOnly());
    EXPECT_EQ(window.RadioButton1()->Caption(), u"Study Mode"_s);
    EXPECT_EQ(window.RadioButton2()->Caption(), u"Testing Mode"_s);
    EXPECT_EQ(window.PushButton1()->Caption(), u"Exit"_s);
    EXPECT_FALSE(window.PushButton1()->isDefault());
    EXPECT_EQ(window.Label1()->Text(), u"Email Address To Send Test Results"_s);
    // The label's text fits on one line only while word wrap is off.
    EXPECT_FALSE(window.Label1()->wordWrap()) << "a single line";
    EXPECT_EQ(window.RoundRectangle1()->BorderColor(), QColor(0x007AFF));
    EXPECT_EQ(window.RoundRectangle2()->BorderColor(), QColor(Qt::black));
    for (fw::TextField* field : {window.txtExtra7(), window.txtEmail()}) {
        EXPECT_FALSE(field->isReadOnly());
        EXPECT_EQ(field->TextColor(), QColor(Qt::black));
        EXPECT_EQ(field->BackColor(), QColor(Qt::white));
    }
}

// --- Opening: shows what is stored and writes nothing ---

struct StoredMode {
    const char* name;
    QString stored;
    // studyChosen tells whether RadioButton1 should be on; notes points at the description
    // txtNotes should show.
    bool studyChosen;
    const QString* notes;
};

TEST_F(SettingsWindowTest, openingShowsTheStoredModeAndEmailAndWritesNothing) {
    // Only an exact "Closed" chooses Testing Mode. Lower case, blanks around it, an unknown word
    // and an empty value all fall back to Study Mode, while the stored text itself is shown as it
    // is.
    const StoredMode cases[] = {
        {"open", u"Open"_s, true, &kStudyNotes},         {"closed", u"Closed"_s, false, &kTestingNotes},
        {"empty", QString(), true, &kStudyNotes},        {"unknown", u"Practice"_s, true, &kStudyNotes},
        {"other case", u"closed"_s, true, &kStudyNotes}, {"with blanks", u" Closed "_s, true, &kStudyNotes},
    };
    frmContents& mainWindow = openMainWindow();
    for (const StoredMode& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets its own folder and scripted services, so boxes and bank files do not
        // carry from one case into the next.
        AppFolder own;
        ScriptedServices scripted(own.path());
        fixtures::BankContent content;
        content.settings = fixtures::SettingsRow{c.stored, u"  teacher@example.org "_s};
        own.writeBank(bank::kTabletBank, content);
        // The bank's bytes are kept here so the last check can prove that neither opening nor the
        // close box wrote anything.
        const QByteArray before = own.bytes(bank::kTabletBank);

        // The handler is called directly, and the window is then fetched as the implicit instance.
        mainWindow.cmdAllData4_MouseDown(0, 0);
        frmSettings& window = fw::implicitInstance<frmSettings>();

        EXPECT_TRUE(window.isVisible());
        EXPECT_EQ(window.RadioButton1()->Value(), c.studyChosen);
        EXPECT_EQ(window.RadioButton2()->Value(), !c.studyChosen);
        EXPECT_EQ(window.txtExtra7()->Text(), c.stored) << "shown unchanged";
        EXPECT_EQ(window.txtEmail()->Text(), u"  teacher@example.org "_s) << "shown untrimmed";
        EXPECT_EQ(window.txtNotes()->Text(), *c.notes) << "the description of the mode shown";
        EXPECT_TRUE(scripted.boxes().isEmpty());
        window.close();
        flushDeferredDeletes();
        EXPECT_EQ(own.bytes(bank::kTabletBank), before) << "neither opening nor the close box writes";
    }
}

TEST_F(SettingsWindowTest, aBankThatCannotBeOpenedIsReportedAndTheApplicationQuits) {
    const std::pair<const char*, bool> cases[] = {{"missing file", false}, {"file with another key", true}};
    frmContents& mainWindow = openMainWindow();
    for (const auto& [name, fileWithAnotherKey] : cases) {
        SCOPED_TRACE(name);
        AppFolder own;
        ScriptedServices scripted(own.path());
        if (fileWithAnotherKey) {
            // The file exists and has a settings table but is written with a key other than the
            // bank's, so it cannot be opened.
            writeDatabase(own.bankPath(bank::kTabletBank), u"another key"_s, {fixtures::settingsTableSql()});
        }
        // The scripted answer dismisses the single box the opening shows.
        scripted.answer(fw::kOk);

        mainWindow.cmdAllData4_MouseDown(0, 0);
        frmSettings& window = fw::implicitInstance<frmSettings>();

        EXPECT_EQ(scripted.boxTexts(), QStringList({u"Target Cannot open the database.  Aborting."_s}));
        EXPECT_EQ(scripted.quitCount(), 1);
        EXPECT_FALSE(window.isVisible()) << "nothing shows after the user was told the application ends";
        // After a failed opening, the window keeps no record set.
        EXPECT_EQ(window.rs, nullptr);
        // A missing bank stays missing; only the case that wrote a file finds one.
        EXPECT_EQ(own.exists(bank::kTabletBank), fileWithAnotherKey) << "no file is created";
        window.close();
        flushDeferredDeletes();
        // The quit request is reset so the next case starts with no quit pending.
        fw::resetQuitRequested();
    }
}

TEST_F(SettingsWindowTest, aBankHeldLockedAtOpeningIsToldApartAndTheWindowClosesUntilTheBankIsFree) {
    writeTabletBank(u"Closed"_s, u"old@example.org"_s);
    const QByteArray before = folder.bytes(bank::kTabletBank);
    // The short busy timeout keeps the opening from waiting long on the lock held below.
    const db::ScopedBusyTimeout shortWait(100);
    auto otherProgram = connect(folder, bank::kTabletBank);
    // The other connection's exclusive transaction keeps the window from reading the bank until
    // ROLLBACK.
    ASSERT_FALSE(otherProgram->SQLExecute(u"BEGIN EXCLUSIVE"_s).failed());
    services.answer(fw::kOk);

    QPointer<frmSettings> window = &openSettings();
    ASSERT_EQ(services.boxes().size(), 1);
    EXPECT_TRUE(services.boxes()[0].text.contains(u"in use by another program"_s))
        << services.boxes()[0].text.toStdString();
    EXPECT_EQ(services.quitCount(), 0) << "the application goes on";
    EXPECT_FALSE(window->isVisible());
    flushDeferredDeletes();
    // After deferred deletes run, the window is gone, not just hidden.
    EXPECT_TRUE(window.isNull()) << "no settings to show, no choice that could be written: the window closed";
    ASSERT_FALSE(otherProgram->SQLExecute(u"ROLLBACK"_s).failed());
    EXPECT_EQ(folder.bytes(bank::kTabletBank), before);

    // Once the lock is released, a second opening shows the stored settings and adds no box.
    frmSettings& again = openSettings();
    expectShows(again, u"Closed"_s, u"old@example.org"_s);
    EXPECT_EQ(services.boxes().size(), 1);
}

TEST_F(SettingsWindowTest, aLockTakenBetweenTheOpeningAndTheReadIsToldAsTheBankInUseAndTheWindowCloses) {
    writeTabletBank(u"Closed"_s, u"old@example.org"_s);
    const QByteArray before = folder.bytes(bank::kTabletBank);
    const db::ScopedBusyTimeout shortWait(100);
    auto otherProgram = connect(folder, bank::kTabletBank);
    // How the window tells a lock it meets at opening.
    ASSERT_FALSE(otherProgram->SQLExecute(u"BEGIN EXCLUSIVE"_s).failed());
    services.answer(fw::kOk);
    // The first opening meets the lock at opening; its box text is kept as the reference for the
    // second case.
    openSettings();
    ASSERT_FALSE(otherProgram->SQLExecute(u"ROLLBACK"_s).failed());
    ASSERT_EQ(services.boxes().size(), 1);
    flushDeferredDeletes();

    bool locked = false;
    // The watch runs for each statement the window issues. The first time it sees the settings
    // select, the other program takes the lock, so the lock falls after the bank is opened and
    // before the row is read.
    StatementWatch watch([&](const QString& sql) {
        if (!locked && sql == auxwindows::kSelectSettings) {
            locked = true;
            EXPECT_FALSE(otherProgram->SQLExecute(u"BEGIN EXCLUSIVE"_s).failed());
        }
    });
    services.answer(fw::kOk);
    QPointer<frmSettings> window = &openSettings();

    ASSERT_TRUE(locked) << "the other program took the lock just before the read";
    ASSERT_EQ(services.boxes().size(), 2);
    // A lock met at the read is told with the same text as one met at opening.
    EXPECT_EQ(services.boxes()[1].text, services.boxes()[0].text) << "told as a lock met at opening";
    EXPECT_EQ(services.quitCount(), 0);
    flushDeferredDeletes();
    EXPECT_TRUE(window.isNull()) << "the window closed";
    ASSERT_FALSE(otherProgram->SQLExecute(u"ROLLBACK"_s).failed());
    EXPECT_EQ(folder.bytes(bank::kTabletBank), before);
}

// A Settings2 that is there but cannot be read: the window cannot show what is stored.
struct UnreadableSettings {
    const char* name;
    std::function<void(AppFolder&)> write;
    // reason is the database's own message, which the box must repeat after the words saying the
    // bank could not be read.
    QString reason;
};

// A tablet bank whose settings row lies on a page that no longer reads back: the page is checked
// as it is read, and the opening reads only the schema's page.
void writeBankWithADamagedSettingsPage(AppFolder& folder) {
    fixtures::BankContent content;
    content.settings = fixtures::SettingsRow{u"Closed"_s, u"old@example.org"_s};
    folder.writeBank(bank::kTabletBank, content);
    int pageSize = 0;
    int rootPage = 0;
    {
        auto database = connect(folder, bank::kTabletBank);
        // The page size and the table's root page are read through a separate connection that
        // closes at the end of the block, before the file is written to directly.
        pageSize = database->SQLSelect(u"PRAGMA page_size"_s)->Field(u"page_size"_s).StringValue().toInt();
        rootPage = database->SQLSelect(u"SELECT rootpage FROM sqlite_master WHERE name = 'Settings2'"_s)
                       ->Field(u"rootpage"_s)
                       .StringValue()
                       .toInt();
    }
    ASSERT_GT(pageSize, 0);
    // Page 1 holds the schema, so the root page must lie after it; otherwise the damage would also
    // break the opening.
    ASSERT_GT(rootPage, 1);
    QFile file(folder.bankPath(bank::kTabletBank));
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    // Pages are numbered from 1, so (rootPage-1)*pageSize is the start of the root page; half a
    // page more lands inside it. With 4096-byte pages and root page 2, that is 4096+2048 = 6144.
    ASSERT_TRUE(file.seek(qint64(rootPage - 1) * pageSize + pageSize / 2));
    // Sixteen bytes are overwritten there; the check on write's result stops the test if fewer
    // were written.
    ASSERT_EQ(file.write(QByteArray(16, '\x5A')), 16);
}

TEST_F(SettingsWindowTest, settingsThatCannotBeReadAreToldWithTheDatabasesReasonAndTheWindowCloses) {
    const UnreadableSettings cases[] = {
        {"a view over a table dropped since",
         [](AppFolder& own) {
             // The view stays in the schema after the table under it is dropped, so Settings2
             // exists but selecting from it fails with the database's reason.
             writeDatabase(own.bankPath(bank::kTabletBank), bank::kTabletBank.key,
                           {u"CREATE TABLE Old (Extra7 TEXT, Extra8 TEXT)"_s,
                            u"INSERT INTO Old VALUES ('Closed', 'old@example.org')"_s,
                            u"CREATE VIEW Settings2 AS SELECT * FROM Old"_s, u"DROP TABLE Old"_s});
         },
         u"no such table: main.Old"_s},
        {"a damaged page", &writeBankWithADamagedSettingsPage, u"database disk image is malformed"_s},
    };
    for (const UnreadableSettings& c : cases) {
        SCOPED_TRACE(c.name);
        AppFolder own;
        ScriptedServices scripted(own.path());
        c.write(own);
        const QByteArray before = own.bytes(bank::kTabletBank);
        scripted.answer(fw::kOk);

        QPointer<frmSettings> window = &openSettings();

        ASSERT_EQ(scripted.boxes().size(), 1);
        const QString told = scripted.boxes()[0].text;
        EXPECT_TRUE(told.contains(u"QuizPilot 6.0/MQF6.sqlite could not be read: "_s + c.reason))
            << told.toStdString();
        // The table exists, so the box must not use the no-settings-row text.
        EXPECT_FALSE(told.startsWith(kNoSettingsRow)) << "the table is there";
        EXPECT_EQ(scripted.quitCount(), 0);
        flushDeferredDeletes();
        EXPECT_TRUE(window.isNull()) << "the window closed";
        EXPECT_EQ(own.bytes(bank::kTabletBank), before);
    }
}

// --- Saving ---

TEST_F(SettingsWindowTest, choosingAModeSavesItAndTheTrimmedEmailAtOnce) {
    writeTabletBank(u"Open"_s, u"old@example.org"_s);
    frmSettings& window = openSettings();
    // The blanks around the email test that the save trims them while the field keeps them.
    typeInto(window.txtEmail(), u"  new@example.org  "_s);

    click(window.RadioButton2());

    // One click saves both columns immediately, with the email trimmed.
    EXPECT_EQ(storedSettings(), QList<Row>({settings(u"Closed"_s, u"new@example.org"_s)}));
    EXPECT_EQ(window.txtExtra7()->Text(), u"Closed"_s);
    EXPECT_EQ(window.txtNotes()->Text(), kTestingNotes);
    EXPECT_EQ(window.txtEmail()->Text(), u"  new@example.org  "_s) << "the field keeps the blanks";
    EXPECT_TRUE(window.isVisible());

    // Notes typed by the user are overwritten by the description of the next chosen mode.
    window.txtNotes()->setText(u"my own notes"_s);
    click(window.RadioButton1());

    EXPECT_EQ(storedSettings(), QList<Row>({settings(u"Open"_s, u"new@example.org"_s)}));
    EXPECT_EQ(window.txtNotes()->Text(), kStudyNotes) << "the next choice replaces typed notes";
    EXPECT_TRUE(services.boxes().isEmpty());
}

TEST_F(SettingsWindowTest, exitWritesBothColumnsTrimmedAndCloses) {
    // The stored mode is an unknown word with blanks; Exit must send it back trimmed, not replace
    // it with a known mode.
    writeTabletBank(u" Practice "_s, u"old@example.org"_s);
    frmSettings& window = openSettings();
    QPointer<frmSettings> old(&window);
    typeInto(window.txtEmail(), u" teacher@example.org\t"_s);

    click(window.PushButton1());
    flushDeferredDeletes();

    EXPECT_EQ(storedSettings(), QList<Row>({settings(u"Practice"_s, u"teacher@example.org"_s)}))
        << "an unknown mode goes back trimmed, not as \"Open\"";
    EXPECT_TRUE(old.isNull());
}

TEST_F(SettingsWindowTest, exitWithoutAnyChangeStillWritesTheRowAndCommits) {
    writeTabletBank(u"Closed"_s, u"teacher@example.org"_s);
    // The trigger adds one row to Writes for each committed update of Settings2, so the count
    // tells how many saves landed.
    run({u"CREATE TABLE Writes (n INTEGER)"_s,
         u"CREATE TRIGGER countWrites AFTER UPDATE ON Settings2 BEGIN INSERT INTO Writes VALUES (1); END"_s});
    frmSettings& window = openSettings();

    click(window.PushButton1());

    // Exactly one committed update, even though nothing had changed.
    EXPECT_EQ(readTable(folder, bank::kTabletBank, u"Writes"_s).size(), 1) << "written and committed";
    EXPECT_EQ(storedSettings(), QList<Row>({settings(u"Closed"_s, u"teacher@example.org"_s)}));
}

TEST_F(SettingsWindowTest, theCloseBoxAfterAnEditSavesNothing) {
    writeTabletBank(u"Open"_s, u"teacher@example.org"_s);
    const QByteArray before = folder.bytes(bank::kTabletBank);
    frmSettings& window = openSettings();
    typeInto(window.txtEmail(), u"other@example.org"_s);
    // Typing into the mode field directly changes what is shown, yet the close box still writes
    // nothing.
    typeInto(window.txtExtra7(), u"Closed"_s);

    window.close();
    flushDeferredDeletes();

    EXPECT_EQ(folder.bytes(bank::kTabletBank), before);
}

TEST_F(SettingsWindowTest, reopeningShowsWhatWasStoredLast) {
    writeTabletBank(u"Open"_s, u"old@example.org"_s);
    frmSettings& first = openSettings();
    click(first.RadioButton2());
    typeInto(first.txtEmail(), u" new@example.org "_s);
    click(first.PushButton1());
    flushDeferredDeletes();

    frmSettings& second = openSettings();

    EXPECT_TRUE(second.RadioButton2()->Value());
    EXPECT_FALSE(second.RadioButton1()->Value());
    EXPECT_EQ(second.txtExtra7()->Text(), u"Closed"_s);
    // The email comes back without its blanks because Exit stored it trimmed.
    EXPECT_EQ(second.txtEmail()->Text(), u"new@example.org"_s);
    EXPECT_EQ(second.txtNotes()->Text(), kTestingNotes);
}

TEST_F(SettingsWindowTest, theRowWrittenIsTheFirstRowEvenAmongRowsThatLookAlike) {
    // The three rows have the same email, and rows 1 and 3 are identical, so a save that matched
    // rows by content would change more than one.
    writeDatabase(folder.bankPath(bank::kTabletBank), bank::kTabletBank.key,
                  {u"CREATE TABLE Settings2 (Extra7 TEXT, Extra8 TEXT)"_s,
                   u"INSERT INTO Settings2 VALUES ('Open', 'a@example.org')"_s,
                   u"INSERT INTO Settings2 VALUES ('Closed', 'a@example.org')"_s,
                   u"INSERT INTO Settings2 VALUES ('Open', 'a@example.org')"_s});
    frmSettings& window = openSettings();

    click(window.RadioButton2());  // the first row now looks like the second
    EXPECT_EQ(storedSettings(), QList<Row>({settings(u"Closed"_s, u"a@example.org"_s),
                                            settings(u"Closed"_s, u"a@example.org"_s),
                                            settings(u"Open"_s, u"a@example.org"_s)}));
    // Only the first row changes back; the third, identical to it before the first save, stays
    // "Open".
    click(window.RadioButton1());

    EXPECT_EQ(storedSettings(),
              QList<Row>({settings(u"Open"_s, u"a@example.org"_s), settings(u"Closed"_s, u"a@example.org"_s),
                          settings(u"Open"_s, u"a@example.org"_s)}));
    EXPECT_TRUE(services.boxes().isEmpty());
}

// --- No settings row: told once, nothing written ---

TEST_F(SettingsWindowTest, withoutASettingsRowTheUserIsToldAndNothingIsWritten) {
    // Each case lacks a usable settings row in its own way: no table, a table with no rows, or a
    // row with no Extra8 column.
    const std::pair<const char*, QStringList> cases[] = {
        {"no table", {}},
        {"empty table", {fixtures::settingsTableSql()}},
        {"no Extra8 column",
         {u"CREATE TABLE Settings2 (Extra7 TEXT)"_s, u"INSERT INTO Settings2 VALUES ('Open')"_s}},
    };
    frmContents& mainWindow = openMainWindow();
    for (const auto& [name, statements] : cases) {
        SCOPED_TRACE(name);
        AppFolder own;
        ScriptedServices scripted(own.path());
        writeDatabase(own.bankPath(bank::kTabletBank), bank::kTabletBank.key,
                      QStringList({fixtures::chaptersTableSql()}) + statements);
        const QByteArray before = own.bytes(bank::kTabletBank);
        scripted.answer(fw::kOk);

        mainWindow.cmdAllData4_MouseDown(0, 0);
        frmSettings& window = fw::implicitInstance<frmSettings>();
        ASSERT_EQ(scripted.boxes().size(), 1);
        EXPECT_TRUE(scripted.boxes()[0].text.startsWith(kNoSettingsRow))
            << scripted.boxes()[0].text.toStdString();
        // Unlike the unreadable cases, the window stays open after the box.
        EXPECT_TRUE(window.isVisible());
        typeInto(window.txtEmail(), u"teacher@example.org"_s);
        click(window.RadioButton2());
        click(window.RadioButton1());
        click(window.PushButton1());
        flushDeferredDeletes();

        EXPECT_EQ(scripted.boxes().size(), 1) << "told once, at opening";
        EXPECT_EQ(scripted.quitCount(), 0);
        // Mode clicks and Exit write nothing when there is no row to write.
        EXPECT_EQ(own.bytes(bank::kTabletBank), before) << "no table, no row, no write";
    }
}

// --- A save that fails is said, and the next one works ---

class SettingsSaveLockTest : public SettingsWindowTest, public ::testing::WithParamInterface<HeldLock> {};

// Run once for each HeldLock value, from a reader to a writer in the middle of writing.
TEST_P(SettingsSaveLockTest, aSaveWhileAnotherProgramHoldsTheBankIsToldAsInUsePromptlyAndWritesNothing) {
    writeTabletBank(u"Open"_s, u"old@example.org"_s);
    const db::ScopedBusyTimeout shortWait(200);
    frmSettings& window = openSettings();
    // Held in an optional so that reset() releases the other program's lock partway through the
    // test.
    std::optional<OtherProgram> otherProgram;
    otherProgram.emplace(folder.bankPath(bank::kTabletBank), bank::kTabletBank.key, GetParam());
    typeInto(window.txtEmail(), u"new@example.org"_s);
    services.answer(fw::kOk);

    QElapsedTimer clock;
    clock.start();
    click(window.RadioButton2());

    // With a 200 ms busy timeout, taking under 2000 ms shows the save waited about once, not once
    // for each attempt.
    EXPECT_LT(clock.elapsed(), 2000) << "one busy timeout, not one per attempt";
    ASSERT_EQ(services.boxes().size(), 1);
    const QString told = services.boxes()[0].text;
    EXPECT_TRUE(told.startsWith(kNotSaved)) << told;
    EXPECT_TRUE(told.contains(u"The question bank QuizPilot 6.0/MQF6.sqlite is in use by another program"_s))
        << told;
    // The box explains the lock in the window's own words instead of showing the database's raw
    // message.
    EXPECT_FALSE(told.contains(u"database is locked"_s)) << told;
    otherProgram.reset();
    EXPECT_EQ(storedSettings(), QList<Row>({settings(u"Open"_s, u"old@example.org"_s)}));

    // The lock is gone, so Exit saves the mode and email the failed save could not store, and adds
    // no box.
    click(window.PushButton1());
    EXPECT_EQ(storedSettings(), QList<Row>({settings(u"Closed"_s, u"new@example.org"_s)}))
        << "once the other program lets go the next save lands";
    EXPECT_EQ(services.boxes().size(), 1);
}

// Each instance is named after its lock through nameOf, so a failure names the lock that was held.
INSTANTIATE_TEST_SUITE_P(EachLock, SettingsSaveLockTest,
                         ::testing::Values(HeldLock::Reading, HeldLock::AboutToWrite, HeldLock::Writing),
                         [](const auto& info) { return nameOf(info.param); });

TEST_F(SettingsWindowTest, aSaveThatCannotBePutBackIsToldPlainlyAndTheNextSavePutsTheBankBackFirst) {
    writeTabletBank(u"Open"_s, u"old@example.org"_s);
    const QString journal = folder.bankPath(bank::kTabletBank) + u"-journal"_s;
    frmSettings* window = nullptr;
    {
        // Room for the journal's header but not for the row's old page: then the disk fails for good.
        SmallDisk disk(folder.path(), 600);
        // Once the space is used up, writes keep failing until the SmallDisk is destroyed at the
        // end of this block.
        disk.failForGoodOnceFull();
        window = &openSettings();
        typeInto(window->txtEmail(), u"new@example.org"_s);
        services.answer(fw::kOk);
        // The callback runs while the box is up and checks that the journal still exists, so the
        // box is shown while the bank is not yet put back.
        services.whileBoxIsUp(
            [&](const Box&) { EXPECT_TRUE(QFile::exists(journal)) << "the box tells the truth"; });

        click(window->RadioButton2());
        // The callback is cleared so later boxes run no check.
        services.whileBoxIsUp({});
    }

    ASSERT_EQ(services.boxes().size(), 1);
    const QString told = services.boxes()[0].text;
    // The box must say that saving the settings could not be put back for this bank.
    EXPECT_TRUE(saysNotPutBack(told, u"Saving the settings"_s, bank::kTabletBank));

    // With the disk working again, the next save first puts the bank back from the journal and
    // then saves, leaving no journal.
    click(window->PushButton1());
    EXPECT_EQ(services.boxes().size(), 1) << "the disk works again: the save lands";
    EXPECT_FALSE(QFile::exists(journal));
    EXPECT_EQ(storedSettings(), QList<Row>({settings(u"Closed"_s, u"new@example.org"_s)}));
}

TEST_F(SettingsWindowTest, aCommitThatCannotFinishIsRolledBackReportedAndTheNextSaveStillFindsTheRow) {
    writeTabletBank(u"Open"_s, u"old@example.org"_s);
    const db::ScopedBusyTimeout shortWait(100);
    frmSettings& window = openSettings();
    // A reader in the middle of a read: the save can begin and update, but not commit.
    auto otherProgram = connect(folder, bank::kTabletBank);
    ASSERT_FALSE(otherProgram->SQLExecute(u"BEGIN"_s).failed());
    // The open select keeps the reader's shared lock, so the save can begin and update but its
    // commit cannot finish.
    ASSERT_NE(otherProgram->SQLSelect(u"SELECT * FROM Settings2"_s), nullptr);
    services.answer(fw::kOk);

    click(window.RadioButton2());

    ASSERT_EQ(services.boxes().size(), 1);
    // The failed commit is told as a save that did not land.
    EXPECT_TRUE(services.boxes()[0].text.startsWith(kNotSaved)) << services.boxes()[0].text.toStdString();
    ASSERT_FALSE(otherProgram->SQLExecute(u"COMMIT"_s).failed());
    EXPECT_EQ(storedSettings(), QList<Row>({settings(u"Open"_s, u"old@example.org"_s)}));
    // The save was rolled back: the row is unchanged and no journal remains.
    EXPECT_FALSE(QFile::exists(folder.bankPath(bank::kTabletBank) + u"-journal"_s));

    // The rolled-back save did not lose the row, so Exit finds and updates it.
    click(window.PushButton1());
    EXPECT_EQ(storedSettings(), QList<Row>({settings(u"Closed"_s, u"old@example.org"_s)}));
    EXPECT_EQ(services.boxes().size(), 1);
}

}  // namespace
