#include "auxwindows/frmSettings.h"

#include "auxwindows/SettingsRow.h"
#include "bankui/BankBoxes.h"
#include "framework/Framework.h"
#include "ui_frmSettings.h"

using namespace Qt::StringLiterals;

namespace {

const QString kStudyMode = u"Open"_s;
const QString kTestingMode = u"Closed"_s;
const QString kStudyModeNotes =
    u"Study Mode has no restrictions on the user.  The iPad app can be used normally as a study aid."_s;
const QString kTestingModeNotes =
    u"The Testing Mode locks certain controls on the QuizPilot iOS app so users can not see their score. "
    u"Their scores are also stored after use."_s;

const QString kCannotOpen = u"Target Cannot open the database.  Aborting."_s;
const QString kNoSettingsRow =
    u"The tablet question bank QuizPilot 6.0/MQF6.sqlite holds no settings row (table Settings2 with the "
    u"columns Extra7 and Extra8). Nothing will be written to it from this window."_s;
const QString kUnreadable =
    u"The settings in the tablet question bank %1 could not be read: %2\n\nNothing was "
    u"written to it."_s;
const QString kNotSaved = u"The settings were not saved. The tablet question bank was left as it was."_s;

}  // namespace

frmSettings::frmSettings() = default;

frmSettings::~frmSettings() {
    // The connection goes before its result, as the window releases them.
    Target.reset();
    rs.reset();
}

void frmSettings::Layout(QWidget* content) {
    m_ui = std::make_unique<Ui::frmSettings>();
    m_ui->setupUi(content);
}

void frmSettings::CreateControls() {
    connect(PushButton1(), &fw::PushButton::Action, this, &frmSettings::PushButton1_Action);
    connect(RadioButton1(), &fw::RadioButton::Action, this, &frmSettings::RadioButton1_Action);
    connect(RadioButton2(), &fw::RadioButton::Action, this, &frmSettings::RadioButton2_Action);
}

// clang-format off
fw::RoundRectangle* frmSettings::RoundRectangle2() const { return m_ui->RoundRectangle2; }
fw::TextArea* frmSettings::txtNotes() const { return m_ui->txtNotes; }
fw::PushButton* frmSettings::PushButton1() const { return m_ui->PushButton1; }
fw::RoundRectangle* frmSettings::RoundRectangle1() const { return m_ui->RoundRectangle1; }
fw::RadioButton* frmSettings::RadioButton1() const { return m_ui->RadioButton1; }
fw::RadioButton* frmSettings::RadioButton2() const { return m_ui->RadioButton2; }
fw::TextField* frmSettings::txtExtra7() const { return m_ui->txtExtra7; }
fw::TextField* frmSettings::txtEmail() const { return m_ui->txtEmail; }
fw::Label* frmSettings::Label1() const { return m_ui->Label1; }
// clang-format on

void frmSettings::PushButton1_Action() {
    SaveMethod();
    // The button belongs to the live window, so closing this window ends the instance.
    Close();
}

void frmSettings::RadioButton1_Action() {
    txtNotes()->setText(kStudyModeNotes);
    txtExtra7()->setText(kStudyMode);
    SaveMethod();
}

void frmSettings::RadioButton2_Action() {
    txtNotes()->setText(kTestingModeNotes);
    txtExtra7()->setText(kTestingMode);
    SaveMethod();
}

std::optional<auxwindows::SettingsReading> frmSettings::openAndReadSettings() {
    const bank::OpenResult opened = bankui::openBank(Target, bank::kTabletBank, kCannotOpen);
    if (opened == bank::OpenResult::InUse) {
        // It could show no stored settings, and no choice made in it could be written.
        Close();
    }
    if (opened != bank::OpenResult::Opened) {
        return std::nullopt;
    }
    auxwindows::SettingsReading reading = auxwindows::readSettingsRow(*Target);
    if (reading.found == auxwindows::SettingsFound::InUse) {
        // Another program took the bank between the opening and the read: told as at the opening.
        bankui::reportInUse(bank::kTabletBank);
        Close();
        return std::nullopt;
    }
    return reading;
}

void frmSettings::Event_Open() {
    std::optional<auxwindows::SettingsReading> reading = openAndReadSettings();
    if (!reading) {
        return;
    }
    if (reading->found == auxwindows::SettingsFound::Unreadable) {
        // As with a bank in use: nothing the window showed would be what is stored.
        fw::MsgBox(kUnreadable.arg(bank::kTabletBank.displayName(), reading->reason));
        Close();
        return;
    }
    if (reading->found == auxwindows::SettingsFound::NoRow) {
        // Without the row there is nothing to show or write; the window creates neither table nor row.
        const QString why = reading->reason.isEmpty() ? QString() : u"\n\n"_s + reading->reason;
        fw::MsgBox(kNoSettingsRow + why);
        return;
    }
    rs = std::move(reading->rs);
    // Shown as stored, untrimmed.
    txtExtra7()->setText(rs->Field(auxwindows::kModeColumn).StringValue());
    txtEmail()->setText(rs->Field(auxwindows::kEmailColumn).StringValue());
    // Choosing a button from code runs no handler, so opening writes nothing. Any other mode text
    // leaves "Study Mode" chosen as laid out.
    if (txtExtra7()->Text() == kStudyMode) {
        RadioButton1()->setValue(true);
        RadioButton2()->setValue(false);
    }
    if (txtExtra7()->Text() == kTestingMode) {
        RadioButton2()->setValue(true);
        RadioButton1()->setValue(false);
        // The description beside the chosen mode is that mode's.
        txtNotes()->setText(kTestingModeNotes);
    }
}

void frmSettings::SaveMethod() {
    if (!rs) {
        // There is no settings row; the user was told so when the window opened.
        return;
    }
    const bank::Outcome outcome =
        auxwindows::saveSettingsRow(*Target, rs, fw::Trim(txtExtra7()->Text()), fw::Trim(txtEmail()->Text()));
    if (outcome.failed() && outcome.restored) {
        bankui::reportFailure(kNotSaved, outcome);
    } else if (outcome.failed()) {
        bankui::reportNotCompleted(u"Saving the settings"_s, bank::kTabletBank, outcome);
    }
}
