#pragma once

#include "bank/BankOperations.h"
#include "bank/OneTransaction.h"
#include "bank/Outcome.h"
#include "database/RecordSet.h"
#include "database/SQLiteDatabase.h"
#include "framework/Window.h"

#include <functional>
#include <memory>

namespace Ui {
class frmCreate;
}
namespace fw {
class Label;
class Listbox;
class PushButton;
class RoundRectangle;
class TextField;
}  // namespace fw

// The transfer workbench: shows the 6.0 question bank (Source) beside the tablet question bank
// (Target), copies from the one into the other, deletes from the tablet bank and compacts it.
// Reached only through its implicit instance: fw::implicitInstance<frmCreate>().
class frmCreate : public fw::Window {
    Q_OBJECT

public:
    frmCreate();
    ~frmCreate() override;

    // The connections and result sets the handlers share; every opening and query replaces them.
    std::unique_ptr<db::SQLiteDatabase> Source;  // the 6.0 question bank
    std::unique_ptr<db::SQLiteDatabase> Target;  // the tablet question bank
    // The counts of the opening, the refresh and the lists are counted, not read: they leave the
    // property they replace empty.
    std::unique_ptr<db::RecordSet> rs;         // source side: List1's chapters, the rows of a copy
    std::unique_ptr<db::RecordSet> rt;         // target side: List2's chapters
    std::unique_ptr<db::SQLiteDatabase> MQF6;  // nothing assigns it
    std::unique_ptr<db::RecordSet> rs1;        // duplicate-chapter look-up of the hidden copy
    std::unique_ptr<db::RecordSet> rz;         // emptied by the question counts
    std::unique_ptr<db::RecordSet> rd;         // nothing assigns it

    fw::RoundRectangle* RoundRectangle1() const;
    fw::TextField* txtSourceFile() const;
    fw::Label* Label3() const;
    fw::Label* Label4() const;
    fw::TextField* txtSourceChapters() const;
    fw::Label* Label5() const;
    fw::TextField* txtSourceQuestions() const;
    fw::TextField* txtSourceTerms() const;
    fw::Label* Label6() const;
    fw::Label* Label1() const;
    fw::PushButton* cmdExit() const;
    fw::RoundRectangle* RoundRectangle2() const;
    fw::TextField* txtTargetFile() const;
    fw::Label* Label7() const;
    fw::Label* Label8() const;
    fw::TextField* txtTargetChapters() const;
    fw::Label* Label9() const;
    fw::TextField* txtTargetQuestions() const;
    fw::Label* Label10() const;
    fw::TextField* txtTargetTerms() const;
    fw::Label* Label2() const;
    fw::RoundRectangle* RoundRectangle3() const;
    fw::PushButton* cmdCopyQuestions() const;
    fw::PushButton* cmdCopyAll() const;
    fw::PushButton* cmdCopyChapters() const;
    fw::PushButton* cmdCopyTerms() const;
    fw::PushButton* PushButton4() const;
    fw::PushButton* cmdEncrypt() const;
    fw::PushButton* PushButton6() const;
    fw::PushButton* cmdEncrypt2() const;
    fw::TextField* txtID() const;
    fw::RoundRectangle* RoundRectangle4() const;
    fw::PushButton* cmdDeleteChapters() const;
    fw::PushButton* cmdDelete() const;
    fw::PushButton* cmdDeleteTerms2() const;
    fw::PushButton* cmdDeleteTerms1() const;
    fw::Listbox* List2() const;
    fw::TextField* txtTargetChapter() const;
    fw::TextField* txtChapter() const;
    fw::TextField* txtCheck() const;
    fw::PushButton* cmdCopyChapter() const;
    fw::TextField* txtCount1() const;
    fw::PushButton* PushButton1() const;
    fw::Label* Label11() const;
    fw::Label* Label12() const;
    fw::Listbox* List1() const;
    fw::PushButton* cmdVacuum() const;
    fw::TextField* txtSize() const;
    fw::Label* Label13() const;
    fw::Label* Label14() const;

    void cmdExit_Action();
    void cmdCopyQuestions_Action();
    void cmdCopyAll_Action();
    void cmdCopyChapters_Action();
    void cmdCopyTerms_Action();
    void PushButton4_Action();
    void cmdEncrypt_Action();
    void PushButton6_Action();
    void cmdEncrypt2_Action();
    void cmdDeleteChapters_Action();
    void cmdDelete_Action();
    void cmdDeleteTerms2_Action();
    void cmdDeleteTerms1_Action();
    void List2_Change();
    void cmdCopyChapter_Action();
    void PushButton1_Action();
    void cmdDeleteBoth_Action();
    void List1_Change();
    void cmdVacuum_Action();
    void Event_Open() override;
    // Opens both banks afresh and shows again every count and both chapter lists.
    void ReloadData();
    void GetPrimary();
    // Clears the study statistics of every question and chapter of the tablet bank. It runs inside
    // the copy that calls it and tells whether it worked, so that the copy lands whole or not at all.
    bank::Outcome EraseData();
    // Compacts the tablet bank and shows the size of its file.
    void GetSize();

protected:
    void Layout(QWidget* content) override;
    void CreateControls() override;

private:
    fw::TextField* txtCountSource() const;
    fw::PushButton* cmdDeleteBoth() const;

    // Appends whole tables of the 6.0 bank to the tablet bank in one transaction, clearing the
    // study statistics afterwards when `erase`, then shows both banks afresh.
    bank::Outcome copyTablesIntoTablet(const QList<bank::TableColumns>& tables, bool erase,
                                       const bank::Step& afterQuestions = {});
    // Shows in the field, after the prefix, how many rows the 6.0 bank offered into rs; a count
    // that cannot be taken shows nothing and fails the operation.
    bank::Outcome showOfferedCount(fw::TextField* field, const QString& prefix = {});
    // Both banks hold what a copy reads and writes, and the tablet bank what EraseData clears.
    bank::Outcome checkCopy(const QList<bank::TableColumns>& tables, bool erase);
    // The question rows of the chapter named in txtTargetChapter, letter case aside, into rs.
    bank::Outcome selectChapterQuestions();
    // Opens both banks afresh and shows their counts and lists, without compacting the tablet bank;
    // false once the user was told why the workbench cannot go on.
    bool reopenBothBanks();
    // After an operation on the tablet bank: both banks as they now are (ReloadData), then, after a
    // copy, the copy's own closing compaction, then the rows the bank refused. An operation that did
    // not land is followed by no compaction, which would rewrite the file it left as it was (its
    // rows, its size, no journal beside it). One that another program kept from starting changed
    // nothing: the window already shows both banks as they are, and opening them again while that
    // program holds one would only tell the user the same once more.
    enum class ClosingCompaction { None, Again };
    void showBanksAfterChange(const bank::Outcome& outcome, ClosingCompaction closing);

    std::unique_ptr<Ui::frmCreate> m_ui;
};
