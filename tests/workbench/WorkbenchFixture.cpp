/*
 * Test helpers for the workbench: bankOf builds bank content, changeBank runs SQL on a bank file
 * from outside the window, and rowsOf and chooseRow read and click list rows. WorkbenchTest opens
 * the workbench, looks up its fields and lists by object name, and closes every open workbench
 * after each test.
 */
#include "WorkbenchFixture.h"

#include "framework/Window.h"

#include <QApplication>
#include <QTest>
#include <stdexcept>

namespace testing_support {

// Questions are numbered from 1 in the order of questionChapters, so {"A","B","A"} gives "Question
// 1" and "Question 3" under A. Every term goes under the first chapter; with no chapters,
// chapters.value(0) gives an empty QString.
fixtures::BankContent bankOf(const QStringList& chapters, const QStringList& questionChapters, int terms) {
    fixtures::BankContent content;
    for (const QString& chapter : chapters) {
        content.chapters.append({chapter});
    }
    int number = 0;
    for (const QString& chapter : questionChapters) {
        fixtures::QuestionRow question;
        question.Question = QStringLiteral("Question %1").arg(++number);
        question.Chapter = chapter;
        question.Remember = QStringLiteral("U");
        content.questions.append(question);
    }
    for (int i = 1; i <= terms; ++i) {
        content.terms.append({QString::number(i), QStringLiteral("term %1").arg(i),
                              QStringLiteral("definition"), chapters.value(0)});
    }
    return content;
}

// Statements run one at a time in the given order. The first failure throws with the statement and
// the database message, and the statements before it have already run.
void changeBank(const AppFolder& folder, const bank::BankLocation& bank, const QStringList& statements) {
    auto database = connect(folder, bank);
    for (const QString& statement : statements) {
        if (db::DatabaseError error = database->SQLExecute(statement); error.failed()) {
            throw std::runtime_error(statement.toStdString() + ": " + error.message.toStdString());
        }
    }
}

QStringList rowsOf(fw::Listbox* list) {
    QStringList rows;
    // Rows are read through ListCount and List, so the result is the text as the list itself
    // reports it.
    for (int row = 0; row < list->ListCount(); ++row) {
        rows.append(list->List(row));
    }
    return rows;
}

void chooseRow(fw::Listbox* list, int row) {
    // QListWidget::item returns null for an out-of-range row, so a bad row fails here rather than
    // with a click at an empty point.
    QListWidgetItem* item = list->item(row);
    if (!item) {
        throw std::runtime_error("no row " + std::to_string(row) + " in " + list->objectName().toStdString());
    }
    // Scrolling first keeps the item's visual rectangle inside the viewport, so the click lands on
    // that row.
    list->scrollToItem(item);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
}

void WorkbenchTest::TearDown() {
    // Only frmCreate windows are closed. Other top-level widgets are left alone.
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (qobject_cast<frmCreate*>(window)) {
            window->close();
        }
    }
    flushDeferredDeletes();
}

frmCreate& WorkbenchTest::openWorkbench() {
    // Shows the instance that fw::implicitInstance returns.
    frmCreate& window = fw::implicitInstance<frmCreate>();
    window.Show();
    return window;
}

QString WorkbenchTest::field(frmCreate& window, const char* name) {
    return child<fw::TextField>(&window, name)->Text();
}

fw::Listbox* WorkbenchTest::list(frmCreate& window, const char* name) {
    return child<fw::Listbox>(&window, name);
}

}  // namespace testing_support
