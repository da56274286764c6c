/*
 * A single-selection list whose Change signal follows Qt's itemSelectionChanged, except while rows
 * are being removed, when a flag silences it. Only the first number of its column-width string is
 * used. That number narrows how each row is painted and sized, through a delegate that is swapped
 * in on every set.
 */
#include "framework/Listbox.h"

#include "framework/TextStyle.h"

#include <QStyledItemDelegate>

namespace fw {

namespace {

// Draws each row no wider than the list's first column.
class ColumnDelegate : public QStyledItemDelegate {
public:
    ColumnDelegate(int width, QObject* parent) : QStyledItemDelegate(parent), m_width(width) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        QStyleOptionViewItem narrowed(option);
        // Only the width shrinks: a 400-pixel row with m_width 250 is drawn in 250 pixels, so
        // longer text is elided on the right by the list's elide mode.
        narrowed.rect.setWidth(qMin(option.rect.width(), m_width));
        QStyledItemDelegate::paint(painter, narrowed, index);
    }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        const QSize hint = QStyledItemDelegate::sizeHint(option, index);
        return {qMin(hint.width(), m_width), hint.height()};
    }

private:
    int m_width;
};

// The first width of a column list such as "250, "; 0 when it gives none in pixels.
int firstColumnWidth(const QString& widths) {
    bool ok = false;
    // Only the text before the first comma counts: "250, " gives 250, while "abc" or "-5" give 0.
    const int width = widths.section(QLatin1Char(','), 0, 0).trimmed().toInt(&ok);
    return ok && width > 0 ? width : 0;
}

}  // namespace

Listbox::Listbox(QWidget* parent) : TextStyled<QListWidget>(parent) {
    setSelectionMode(QAbstractItemView::SingleSelection);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setTextElideMode(Qt::ElideRight);
    applyFont(this, TextSize(), Bold());
    connect(this, &QListWidget::itemSelectionChanged, this, &Listbox::raiseChange);
}

void Listbox::AddRow(const QString& text) {
    addItem(text);
}

void Listbox::RemoveRow(int row) {
    // Taking out a selected row changes the selection, which would otherwise raise Change through
    // raiseChange.
    m_deletingRows = true;
    delete takeItem(row);
    m_deletingRows = false;
}

void Listbox::DeleteAllRows() {
    m_deletingRows = true;
    clear();
    m_deletingRows = false;
}

QString Listbox::List(int row) const {
    const QListWidgetItem* rowItem = item(row);
    return rowItem ? rowItem->text() : QString();
}

QString Listbox::Text() const {
    const int row = ListIndex();
    return row >= 0 ? List(row) : QString();
}

int Listbox::ListIndex() const {
    const QList<QListWidgetItem*> selected = selectedItems();
    // With single selection at most one item is selected, so the first selected item gives the
    // row.
    return selected.isEmpty() ? -1 : row(selected.first());
}

void Listbox::setListIndex(int row) {
    if (row < 0 || row >= count()) {
        clearSelection();
        return;
    }
    // ClearAndSelect drops any earlier selection, so this row is the only selected one.
    setCurrentRow(row, QItemSelectionModel::ClearAndSelect);
}

void Listbox::setColumnWidths(const QString& widths) {
    m_columnWidths = widths;
    QAbstractItemDelegate* previous = itemDelegate();
    const int width = firstColumnWidth(widths);
    setItemDelegate(width > 0 ? new ColumnDelegate(width, this) : new QStyledItemDelegate(this));
    // Only a delegate whose parent is this list is deleted; one owned elsewhere is left alone.
    if (previous && previous->parent() == this) {
        delete previous;
    }
}

void Listbox::raiseChange() {
    if (!m_deletingRows) {
        emit Change();
    }
}

}  // namespace fw
