#pragma once

#include <QByteArray>
#include <QString>
#include <utility>
#include <vector>

namespace db {

// One row to insert: the columns it names take its texts, the table fills the others.
class DatabaseRecord {
public:
    // Sets (or replaces) the text of one column.
    void Column(const QString& name, const QString& value);

    // Each column's name and its text in UTF-8, in the order they were first set.
    const std::vector<std::pair<QString, QByteArray>>& columns() const { return m_columns; }

private:
    std::vector<std::pair<QString, QByteArray>> m_columns;
};

}  // namespace db
