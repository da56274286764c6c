#pragma once

#include <QListWidget>

#include "framework/TextStyle.h"

namespace fw {

// A list of one-text rows of which at most one is selected. Change is raised whenever the
// selection changes, by the user or by code, except when DeleteAllRows empties the list.
class Listbox : public TextStyled<QListWidget> {
    Q_OBJECT
    Q_PROPERTY(QString ColumnWidths READ ColumnWidths WRITE setColumnWidths)
    Q_PROPERTY(int ListIndex READ ListIndex WRITE setListIndex)
    Q_PROPERTY(int TextSize READ TextSize WRITE setTextSize)
    Q_PROPERTY(int TextUnit READ TextUnit WRITE setTextUnit)
    Q_PROPERTY(bool Bold READ Bold WRITE setBold)

public:
    explicit Listbox(QWidget* parent = nullptr);

    void AddRow(const QString& text);
    // Removes one row; like DeleteAllRows it raises no Change, even when the row was selected.
    void RemoveRow(int row);
    void DeleteAllRows();
    int ListCount() const { return count(); }
    // The text of a row; "" for a row there is none of.
    QString List(int row) const;
    // The selected row's text, "" when no row is selected.
    QString Text() const;
    // The selected row, -1 when none.
    int ListIndex() const;
    // Selects the row; -1 (or a row there is none of) clears the selection.
    void setListIndex(int row);

    // "250, " makes the one column 250 pixels wide; "" lets it span the list.
    QString ColumnWidths() const { return m_columnWidths; }
    void setColumnWidths(const QString& widths);

signals:
    void Change();

private:
    void raiseChange();

    QString m_columnWidths;
    bool m_deletingRows = false;
};

}  // namespace fw
