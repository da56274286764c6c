/*
 * Maps the six Edit command names onto the text control that has the focus. It first captures that
 * control's state and actions in a TextControl, so one set of rules decides availability for all
 * three widget kinds. editCommandAvailable reads the captured state, and runEditCommand checks
 * availability before calling the captured action. A focus that is not a QLineEdit, QPlainTextEdit
 * or QTextEdit makes every command unavailable.
 */
#include "framework/EditCommands.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <functional>
#include <optional>

namespace fw {

namespace {

const QString kUndo = QStringLiteral("EditUndo");
const QString kCut = QStringLiteral("EditCut");
const QString kCopy = QStringLiteral("EditCopy");
const QString kPaste = QStringLiteral("EditPaste");
const QString kClear = QStringLiteral("EditClear");
const QString kSelectAll = QStringLiteral("EditSelectAll");

// What the commands need of a text control, whichever kind it is.
struct TextControl {
    // The defaults describe a control that allows nothing; each builder below fills every field.
    bool readOnly = true;
    bool hasSelection = false;
    bool hasText = false;
    bool undoAvailable = false;
    std::function<void()> undo, copy, cut, paste, clearSelection, selectAll;
};

template <class Edit>
TextControl multiLineControl(Edit* edit) {
    // QPlainTextEdit and QTextEdit share these cursor and document calls, so one template builds
    // the state for both.
    return {edit->isReadOnly(),
            edit->textCursor().hasSelection(),
            !edit->document()->isEmpty(),
            edit->document()->isUndoAvailable(),
            [edit] { edit->undo(); },
            [edit] { edit->copy(); },
            [edit] { edit->cut(); },
            [edit] { edit->paste(); },
            [edit] {
                // Removing through the copied cursor edits the document; setting the cursor back
                // keeps the widget's own cursor in step with the edit.
                QTextCursor cursor = edit->textCursor();
                cursor.removeSelectedText();
                edit->setTextCursor(cursor);
            },
            [edit] { edit->selectAll(); }};
}

std::optional<TextControl> textControl(QWidget* focus) {
    if (auto* line = qobject_cast<QLineEdit*>(focus)) {
        // del() removes the selected text here, because Clear only runs once a selection has been
        // found.
        return TextControl{line->isReadOnly(),           line->hasSelectedText(),   !line->text().isEmpty(),
                           line->isUndoAvailable(),      [line] { line->undo(); },  [line] { line->copy(); },
                           [line] { line->cut(); },      [line] { line->paste(); }, [line] { line->del(); },
                           [line] { line->selectAll(); }};
    }
    if (auto* plain = qobject_cast<QPlainTextEdit*>(focus)) {
        return multiLineControl(plain);
    }
    if (auto* rich = qobject_cast<QTextEdit*>(focus)) {
        return multiLineControl(rich);
    }
    return std::nullopt;
}

bool clipboardHasText() {
    return !QGuiApplication::clipboard()->text().isEmpty();
}

}  // namespace

bool isEditCommand(const QString& name) {
    return name == kUndo || name == kCut || name == kCopy || name == kPaste || name == kClear ||
           name == kSelectAll;
}

bool editCommandAvailable(const QString& name, QWidget* focus) {
    const std::optional<TextControl> control = textControl(focus);
    if (!control) {
        return false;
    }
    // Undo, Cut, Clear and Paste change the text, so a read-only control refuses them; Copy and
    // Select All only need something to act on.
    if (name == kUndo) {
        return !control->readOnly && control->undoAvailable;
    }
    if (name == kCut || name == kClear) {
        return !control->readOnly && control->hasSelection;
    }
    if (name == kCopy) {
        return control->hasSelection;
    }
    if (name == kPaste) {
        return !control->readOnly && clipboardHasText();
    }
    if (name == kSelectAll) {
        return control->hasText;
    }
    return false;
}

bool runEditCommand(const QString& name, QWidget* focus) {
    if (!editCommandAvailable(name, focus)) {
        return false;
    }
    // The availability check above already found a text control, so the optional holds a value
    // here.
    const TextControl control = *textControl(focus);
    if (name == kUndo) {
        control.undo();
    } else if (name == kCut) {
        control.cut();
    } else if (name == kCopy) {
        control.copy();
    } else if (name == kPaste) {
        control.paste();
    } else if (name == kClear) {
        control.clearSelection();
    } else {
        control.selectAll();
    }
    return true;
}

}  // namespace fw
