#pragma once

#include "bank/Outcome.h"

#include "database/RecordSet.h"
#include "database/SQLiteDatabase.h"
#include "framework/Window.h"

#include <QString>
#include <memory>

namespace Ui {
class frmContents;
}
namespace fw {
class Canvas;
class Label;
class PushButton;
class Timer;
}  // namespace fw

// The main window: the product picture, the conversion of the 5.0 question bank into the 6.0
// question bank ("Copy Database"), the labels that open the other windows, and "Exit".
// Reached only through its implicit instance: fw::implicitInstance<frmContents>().
class frmContents : public fw::Window {
    Q_OBJECT

public:
    frmContents();
    ~frmContents() override;

    // The conversion's connections and the rows it is copying; each run replaces them.
    std::unique_ptr<db::SQLiteDatabase> Target;  // the 6.0 question bank
    std::unique_ptr<db::SQLiteDatabase> Source;  // the 5.0 question bank
    std::unique_ptr<db::RecordSet> rs;

    fw::Canvas* Canvas1() const;
    fw::Label* cmdAllData() const;
    fw::Label* cmdAllData4() const;
    fw::Label* cmdDecrypt() const;
    fw::Label* cmdAllData5() const;
    fw::Label* cmdAllData6() const;
    fw::Label* lblWarning() const;
    fw::Timer* Timer1() const;
    fw::PushButton* cmdConvert() const;
    fw::Label* lblQ() const;
    fw::PushButton* cmdExit() const;
    fw::Label* txtCount() const;

    bool cmdAllData_MouseDown(int X, int Y);
    bool cmdAllData4_MouseDown(int X, int Y);
    bool cmdDecrypt_MouseDown(int X, int Y);
    bool cmdAllData5_MouseDown(int X, int Y);
    bool cmdAllData6_MouseDown(int X, int Y);
    void Timer1_Action();
    void cmdConvert_Action();
    void cmdExit_Action();
    void Event_Open() override;

protected:
    void Layout(QWidget* content) override;
    void CreateControls() override;

private:
    // Both banks hold every table and column the conversion reads and writes.
    bank::Outcome checkBanksBeforeWriting();
    // Empties and refills the 6.0 bank in one transaction: all of it lands, or none of it.
    bank::Outcome convertInOneTransaction();
    // After a conversion that did not happen: the button works again and nothing says "completed".
    void endFailedRun(const QString& countBeforeRun);

    std::unique_ptr<Ui::frmContents> m_ui;
    fw::Timer* m_timer1 = nullptr;
    QString m_workingText;  // the working label's text as laid out
};
