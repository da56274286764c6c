#pragma once

#include "auxwindows/SettingsRow.h"
#include "database/RecordSet.h"
#include "database/SQLiteDatabase.h"
#include "framework/Window.h"

#include <memory>
#include <optional>

namespace Ui {
class frmSettings;
}
namespace fw {
class Label;
class PushButton;
class RadioButton;
class RoundRectangle;
class TextArea;
class TextField;
}  // namespace fw

// The tablet app's settings: its mode (study or testing) and the e-mail address for test results,
// read from the tablet bank when the window opens and written back on every mode choice and on
// "Exit". The close box leaves without saving. When the settings cannot be read (the bank is in use
// by another program, or unreadable) the user is told and the window closes as it opens.
// Reached only through its implicit instance: fw::implicitInstance<frmSettings>().
class frmSettings : public fw::Window {
    Q_OBJECT

public:
    frmSettings();
    ~frmSettings() override;

    std::unique_ptr<db::SQLiteDatabase> Target;  // the tablet question bank
    std::unique_ptr<db::RecordSet> rs;           // standing on the settings row; nullptr when there is none

    fw::RoundRectangle* RoundRectangle2() const;
    fw::TextArea* txtNotes() const;
    fw::PushButton* PushButton1() const;
    fw::RoundRectangle* RoundRectangle1() const;
    fw::RadioButton* RadioButton1() const;
    fw::RadioButton* RadioButton2() const;
    fw::TextField* txtExtra7() const;
    fw::TextField* txtEmail() const;
    fw::Label* Label1() const;

    void PushButton1_Action();
    void RadioButton1_Action();
    void RadioButton2_Action();
    void Event_Open() override;
    // Writes the mode and the e-mail address, trimmed, into the settings row read at opening.
    void SaveMethod();

protected:
    void Layout(QWidget* content) override;
    void CreateControls() override;

private:
    // Opens the tablet bank and reads its settings; nothing when the bank could not be opened (the
    // user was told, and the window closes or the application ends).
    std::optional<auxwindows::SettingsReading> openAndReadSettings();

    std::unique_ptr<Ui::frmSettings> m_ui;
};
