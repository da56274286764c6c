#pragma once

#include <QString>

class QWidget;

namespace fw {

// The standard Edit items act, by their Name, on the text control that has the focus (a
// QLineEdit, QTextEdit or QPlainTextEdit): EditUndo, EditCut, EditCopy, EditPaste, EditClear
// (deletes the selection) and EditSelectAll. A read-only control is only copied from and selected.

bool isEditCommand(const QString& name);
// Whether the command would do something on the control now (a copy needs a selection...).
bool editCommandAvailable(const QString& name, QWidget* focus);
// Carries the command out on the control; false when it does not apply there.
bool runEditCommand(const QString& name, QWidget* focus);

}  // namespace fw
