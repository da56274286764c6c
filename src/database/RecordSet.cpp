#include "database/RecordSet.h"

#include "database/Connection.h"
#include "database/Statement.h"

#include <sqlcipher/sqlite3.h>

namespace db {

QString DatabaseCursorField::StringValue() const {
    if (m_column < 0 || m_rows->Eof()) {
        return {};
    }
    return QString::fromUtf8(m_rows->cell(m_column).text);
}

void DatabaseCursorField::setStringValue(const QString& value) {
    if (m_column < 0 || m_rows->Eof()) {
        return;
    }
    RecordSet::Cell& target = m_rows->cell(m_column);
    target = {SQLITE_TEXT, value.toUtf8(), 0, 0};
    if (m_rows->m_editing) {
        m_rows->m_changed[size_t(m_column)] = true;
    }
}

void RecordSet::MoveNext() {
    if (m_current < m_rowCount) {
        ++m_current;
    }
    m_editing = false;
}

int RecordSet::columnIndex(const QString& name) const {
    int index = int(m_names.indexOf(name));
    if (index >= 0) {
        return index;
    }
    // SQLite matches column names without regard to case; so do we.
    for (int i = 0; i < m_names.size(); ++i) {
        if (m_names[i].compare(name, Qt::CaseInsensitive) == 0) {
            return i;
        }
    }
    return -1;
}

DatabaseCursorField RecordSet::Field(const QString& name) {
    return DatabaseCursorField(this, columnIndex(name));
}

void RecordSet::Edit() {
    if (Eof()) {
        return;
    }
    m_editing = true;
    const size_t width = size_t(m_names.size());
    m_originalRow.assign(m_cells.begin() + m_current * width, m_cells.begin() + (m_current + 1) * width);
    m_changed.assign(width, false);
}

namespace {

void bindCell(sqlite3_stmt* statement, int index, const RecordSet::Cell& cell) {
    switch (cell.type) {
        case SQLITE_INTEGER:
            sqlite3_bind_int64(statement, index, cell.integer);
            break;
        case SQLITE_FLOAT:
            sqlite3_bind_double(statement, index, cell.real);
            break;
        case SQLITE_BLOB:
            sqlite3_bind_blob(statement, index, cell.text.constData(), int(cell.text.size()),
                              SQLITE_TRANSIENT);
            break;
        case SQLITE_NULL:
            sqlite3_bind_null(statement, index);
            break;
        default:
            sqlite3_bind_text(statement, index, cell.text.constData(), int(cell.text.size()),
                              SQLITE_TRANSIENT);
    }
}

}  // namespace

DatabaseError RecordSet::Update() {
    if (!m_editing || Eof()) {
        return {SQLITE_MISUSE, QStringLiteral("no row is being edited")};
    }
    if (m_table.isEmpty() || !m_connection) {
        return {SQLITE_MISUSE, QStringLiteral("this result does not come from one table")};
    }
    // The result holds no row id, so the row is found again by the values it was read with.
    QStringList assignments;
    QStringList conditions;
    std::vector<int> changedColumns;
    for (int i = 0; i < m_names.size(); ++i) {
        conditions << detail::quotedIdentifier(m_originNames[i]) + QStringLiteral(" IS ?");
        if (m_changed[size_t(i)]) {
            assignments << detail::quotedIdentifier(m_originNames[i]) + QStringLiteral(" = ?");
            changedColumns.push_back(i);
        }
    }
    m_editing = false;
    if (changedColumns.empty()) {
        return {};
    }
    const QString table = detail::quotedIdentifier(m_table);
    const QString sql =
        QStringLiteral("UPDATE %1 SET %2 WHERE rowid = (SELECT rowid FROM %1 WHERE %3 LIMIT 1)")
            .arg(table, assignments.join(QStringLiteral(", ")), conditions.join(QStringLiteral(" AND ")));
    detail::Statement statement(m_connection->handle(), sql);
    if (statement.prepareError()) {
        return statement.prepareError();
    }
    int parameter = 1;
    for (int column : changedColumns) {
        bindCell(statement.handle(), parameter++, cell(column));
    }
    for (const Cell& original : m_originalRow) {
        bindCell(statement.handle(), parameter++, original);
    }
    DatabaseError error = statement.runToEnd();
    if (!error && sqlite3_changes(m_connection->handle()) == 0) {
        error = {SQLITE_NOTFOUND, QStringLiteral("the row was changed or removed by someone else")};
    }
    return error;
}

}  // namespace db
