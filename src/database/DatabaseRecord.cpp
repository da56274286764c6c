/*
 * Keeps a record's column texts as UTF-8; setting a name again replaces its text in place, so the
 * name keeps its first position.
 */
#include "database/DatabaseRecord.h"

namespace db {

void DatabaseRecord::Column(const QString& name, const QString& value) {
    for (auto& column : m_columns) {
        if (column.first == name) {
            column.second = value.toUtf8();
            return;
        }
    }
    m_columns.emplace_back(name, value.toUtf8());
}

}  // namespace db
