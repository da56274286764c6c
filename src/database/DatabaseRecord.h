#pragma once

#include <QString>
#include <utility>
#include <vector>

namespace db {

// One row to insert: the columns it names take its texts, the table fills the others.
class DatabaseRecord {
public:
    // Sets (or replaces) the text of one column.
    void Column(const QString& name, const QString& value);

    const std::vector<std::pair<QString, QString>>& columns() const { return m_columns; }

private:
    std::vector<std::pair<QString, QString>> m_columns;
};

}  // namespace db
