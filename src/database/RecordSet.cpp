/*
 * Holds a SELECT's rows in one of two ways. A whole result has each row copied by appendRow into
 * text blocks. A forward-only result keeps only the row its statement stands on: startReading
 * begins the reading, and stepForward advances it on each MoveNext until a step finds no row or
 * fails, which finalizes the statement. Edit snapshots the current row, fields set afterwards mark
 * their columns, and Update writes only those columns back, finding the row by its snapshot.
 */
#include "database/RecordSet.h"

#include "database/Connection.h"
#include "database/Statement.h"

#include <sqlcipher/sqlite3.h>

#include <algorithm>
#include <cstring>

namespace db {

QString DatabaseCursorField::StringValue() const {
    // A column the result lacks (-1), or a result past its end, reads as empty.
    if (m_column < 0 || m_rows->Eof()) {
        return {};
    }
    const RecordSet::Cell& value = m_rows->cell(m_column);
    return QString::fromUtf8(value.bytes, value.length);
}

void DatabaseCursorField::setStringValue(const QString& value) {
    if (m_column < 0 || m_rows->Eof()) {
        return;
    }
    const QByteArray utf8 = value.toUtf8();
    // The new text goes into the blocks because utf8 is freed on return, and the cell becomes
    // TEXT.
    m_rows->cell(m_column) = m_rows->storedValue(SQLITE_TEXT, utf8.constData(), int(utf8.size()));
    // Outside Edit the cell changes in memory only, and Update will not write it.
    if (m_rows->m_editing) {
        m_rows->m_changed[size_t(m_column)] = true;
    }
}

namespace {
// Each block holds 1,048,576 bytes unless one value needs more.
constexpr size_t kTextBlockSize = 1 << 20;
}

RecordSet::Cell RecordSet::storedValue(int type, const char* bytes, int length) {
    Cell value;
    value.type = type;
    value.length = length;
    if (length <= 0) {
        value.bytes = "";
        return value;
    }
    const size_t size = size_t(length);
    // A value that does not fit starts a new block and the rest of the old one goes unused. With
    // 1,048,000 bytes used, a 1,000-byte value starts a new block, and a 3,000,000-byte value gets
    // a block of exactly its size.
    if (m_blocks.empty() || m_blockUsed + size > m_blockSize) {
        m_blockSize = std::max(kTextBlockSize, size);
        m_blocks.push_back(std::make_unique<char[]>(m_blockSize));
        m_blockUsed = 0;
    }
    char* target = m_blocks.back().get() + m_blockUsed;
    std::memcpy(target, bytes, size);
    m_blockUsed += size;
    value.bytes = target;
    return value;
}

RecordSet::Cell RecordSet::columnValue(sqlite3_stmt* statement, int column) {
    Cell value;
    value.type = sqlite3_column_type(statement, column);  // before any conversion changes it
    value.bytes = value.type == SQLITE_BLOB
                      ? static_cast<const char*>(sqlite3_column_blob(statement, column))
                      : reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    value.length = sqlite3_column_bytes(statement, column);
    // A NULL value gives a null pointer, so an empty text stands in and readers and bind get no
    // null pointer.
    if (!value.bytes) {
        value.bytes = "";
    }
    // Numbers are also kept as numbers, so bind writes them back with their own type.
    if (value.type == SQLITE_INTEGER) {
        value.integer = sqlite3_column_int64(statement, column);
    } else if (value.type == SQLITE_FLOAT) {
        value.real = sqlite3_column_double(statement, column);
    }
    return value;
}

void RecordSet::appendRow(sqlite3_stmt* statement) {
    const int width = int(m_names.size());
    for (int column = 0; column < width; ++column) {
        Cell value = columnValue(statement, column);
        // SQLite's bytes last only until the next step, so a whole result copies them into its
        // blocks.
        value.bytes = storedValue(value.type, value.bytes, value.length).bytes;
        m_cells.push_back(value);
    }
    ++m_rowCount;
}

RecordSet::RecordSet() = default;
RecordSet::~RecordSet() = default;

void RecordSet::describe(sqlite3_stmt* statement) {
    const int width = sqlite3_column_count(statement);
    bool oneTable = width > 0;
    for (int i = 0; i < width; ++i) {
        m_names << QString::fromUtf8(sqlite3_column_name(statement, i));
        const char* origin = sqlite3_column_origin_name(statement, i);
        m_originNames << (origin ? QString::fromUtf8(origin) : m_names.last());
        const char* table = sqlite3_column_table_name(statement, i);
        const QString tableName = table ? QString::fromUtf8(table) : QString();
        // A column with no table, or from a table other than the first column's, leaves m_table
        // empty, and Update then refuses to write.
        if (tableName.isEmpty() || (i > 0 && tableName != m_table)) {
            oneTable = false;
        }
        if (i == 0) {
            m_table = tableName;
        }
    }
    if (!oneTable) {
        m_table.clear();
    }
}

void RecordSet::takeCurrentRow() {
    sqlite3_stmt* statement = m_statement->handle();
    const int width = int(m_names.size());
    m_cells.resize(size_t(width));
    for (int column = 0; column < width; ++column) {
        m_cells[size_t(column)] = columnValue(statement, column);
    }
    // Texts set by an edit of the row before are no longer needed.
    m_blocks.clear();
    m_blockUsed = m_blockSize = 0;
}

void RecordSet::stepForward() {
    const int code = sqlite3_step(m_statement->handle());
    if (code == SQLITE_ROW) {
        takeCurrentRow();
        return;
    }
    // A step that ends without failure settles the count at the rows passed. Three rows leave
    // m_current at 3 when the fourth step finds none, and an empty result settles at 0.
    m_readError = detail::errorOf(m_connection->handle(), code);
    if (!m_readError.failed()) {
        m_knownCount = qint64(m_current);  // every row was passed, none left out
    }
    m_cells.clear();
    m_statement.reset();  // the end of the reading: no statement, no lock
}

bool RecordSet::startReading(DatabaseError& error) {
    m_statement = std::make_unique<detail::Statement>(m_connection->handle(), m_sql);
    error = m_statement->bindTexts(m_values);
    // A bind failure leaves no statement, so the result stands at its end.
    if (error.failed()) {
        m_statement.reset();
        return false;
    }
    // Column names are read only once, so a restart keeps the column list as it was.
    if (m_names.isEmpty()) {
        describe(m_statement->handle());
    }
    m_current = 0;
    m_knownCount = -1;
    m_readError = {};
    m_countError = {};
    stepForward();
    error = m_readError;
    return !error.failed();
}

void RecordSet::MoveFirst() {
    // Moving always ends an edit, so an Update must come before the move.
    m_editing = false;
    // A forward-only result on its first row with a live statement is left as it stands rather
    // than read again.
    if (!m_forwardOnly) {
        m_current = 0;
    } else if (m_current > 0 || !m_statement) {
        // A failure leaves it at its end, with the reason in readError.
        if (DatabaseError error; !startReading(error)) {
            m_readError = error;
        }
    }
}

void RecordSet::MoveNext() {
    m_editing = false;
    if (Eof()) {
        return;
    }
    ++m_current;
    if (m_forwardOnly) {
        stepForward();
    }
}

int RecordSet::RecordCount() const {
    if (!m_forwardOnly) {
        return int(m_rowCount);
    }
    if (m_knownCount < 0 && m_statement) {
        // The statement still reads, so the count runs in the same read of the file and sees the
        // same rows.
        m_knownCount = detail::countResultRows(m_connection->handle(), m_sql, m_values, m_countError);
    } else if (m_knownCount < 0 && !m_countError.failed()) {
        // The reading ended before its last row without a count: how many rows there are is unknown.
        m_countError = m_readError.failed()
                           ? m_readError
                           : DatabaseError{SQLITE_MISUSE, QStringLiteral("the rows were not counted")};
    }
    return int(std::max<qint64>(m_knownCount, 0));
}

void RecordSet::stopReading() {
    if (!m_forwardOnly || !m_statement) {
        return;
    }
    // The count is settled while the statement still reads, because afterwards no count of the
    // same read can be taken.
    RecordCount();
    m_cells.clear();
    m_statement.reset();
    m_editing = false;
}

int RecordSet::columnIndex(const QString& name) const {
    // An exact match is tried first; otherwise the first name equal without regard to case wins,
    // so "chapter" finds "Chapter".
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
    // The snapshot copies cells, not bytes. Its pointers stay valid while the row is current,
    // because setStringValue writes new texts into fresh block space.
    const auto row = m_cells.begin() + std::ptrdiff_t(currentRowOffset());
    m_originalRow.assign(row, row + m_names.size());
    m_changed.assign(size_t(m_names.size()), false);
}

void RecordSet::bind(sqlite3_stmt* statement, int index, const Cell& cell) {
    switch (cell.type) {
        case SQLITE_INTEGER:
            sqlite3_bind_int64(statement, index, cell.integer);
            break;
        case SQLITE_FLOAT:
            sqlite3_bind_double(statement, index, cell.real);
            break;
        case SQLITE_BLOB:
            sqlite3_bind_blob(statement, index, cell.bytes, cell.length, SQLITE_TRANSIENT);
            break;
        case SQLITE_NULL:
            sqlite3_bind_null(statement, index);
            break;
        default:
            sqlite3_bind_text(statement, index, cell.bytes, cell.length, SQLITE_TRANSIENT);
    }
}

DatabaseError RecordSet::Update() {
    // Update needs a row opened by Edit that is still current.
    if (!m_editing || Eof()) {
        return {SQLITE_MISUSE, QStringLiteral("no row is being edited")};
    }
    if (m_table.isEmpty() || !m_connection) {
        return {SQLITE_MISUSE, QStringLiteral("this result does not come from one table")};
    }
    // A retired connection ends the edit and returns its reason.
    if (DatabaseError error = m_connection->usable(); error.failed()) {
        m_editing = false;
        return error;
    }
    // The result holds no row id, so the row is found again by the values it was read with.
    QStringList assignments;
    QStringList conditions;
    std::vector<int> changedColumns;
    for (int i = 0; i < m_names.size(); ++i) {
        // Every column goes into the condition with IS, so a NULL that was read matches a NULL
        // still stored.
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
    // The subquery with LIMIT 1 picks one row, so when two rows hold the same values only one of
    // them changes.
    const QString sql =
        QStringLiteral("UPDATE %1 SET %2 WHERE rowid = (SELECT rowid FROM %1 WHERE %3 LIMIT 1)")
            .arg(table, assignments.join(QStringLiteral(", ")), conditions.join(QStringLiteral(" AND ")));
    detail::Statement statement(m_connection->handle(), sql);
    if (statement.prepareError().failed()) {
        return statement.prepareError();
    }
    // The parameters follow the SQL. With three columns and one changed, ?1 is the new text and ?2
    // to ?4 are the row as it was read.
    int parameter = 1;
    for (int column : changedColumns) {
        bind(statement.handle(), parameter++, cell(column));
    }
    for (const Cell& original : m_originalRow) {
        bind(statement.handle(), parameter++, original);
    }
    DatabaseError error = statement.runToEnd();
    // No row changed means no row still holds the values that were read.
    if (!error.failed() && sqlite3_changes(m_connection->handle()) == 0) {
        error = {SQLITE_NOTFOUND, QStringLiteral("the row was changed or removed by someone else")};
    }
    return error;
}

}  // namespace db
