#pragma once

#include "bank/Outcome.h"
#include "database/DatabaseRecord.h"
#include "database/SQLiteDatabase.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

namespace bank {

// Appends every row from the current one to the end of `rows` to the target table, writing only
// the listed columns, each row as one insert, and runs perRow after each row that landed. A row
// the table refuses through one of its constraints is skipped, counted in the outcome, and the
// copy goes on; any other failure stops the copy.
Outcome copyRows(db::RecordSet& rows, db::SQLiteDatabase& target, const QString& table,
                 const QStringList& columns, const std::function<void()>& perRow = {});

// Appends one record to the table and commits it. A row the table refuses is counted in `outcome`
// and the caller goes on; any other failure becomes the outcome's failure. True when the row landed.
bool appendRecord(db::SQLiteDatabase& target, const QString& table, const db::DatabaseRecord& record,
                  Outcome& outcome);

// One table's rows copied from one bank into the same table of another.
struct TableCopy {
    db::SQLiteDatabase& source;
    db::SQLiteDatabase& target;
    QString table;
    QStringList columns;  // the columns written; the target's table fills the others
    // The window's result property: the rows are selected into it, as the windows keep them.
    std::unique_ptr<db::RecordSet>& rows;
    QString select = {};      // every row of the table when empty
    QStringList values = {};  // bound to ?1, ?2, ... of the select
    std::function<void()> perRow = {};
};

// Selects the rows in the source and appends them to the target as copyRows does. The rows are
// read one at a time as they are copied, and the reading ends with the copy, whatever its outcome:
// the result left in the property knows its RecordCount and holds no lock on the source.
Outcome copyTable(const TableCopy& copy);

}  // namespace bank
