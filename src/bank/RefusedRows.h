#pragma once

#include <QList>
#include <QString>

namespace bank {

// The rows that tables refused through their constraints (a repeated unique value, a check, a
// trigger) while an operation went on without them: how many of each table, and the first reason.
class RefusedRows {
public:
    void add(const QString& table, const QString& reason);
    void add(const RefusedRows& other);

    bool any() const { return !m_tables.isEmpty(); }
    int count(const QString& table) const;
    int total() const;
    // "3 rows of Questions, 1 row of Chapters", in the order the tables first refused a row.
    QString summary() const;
    const QString& firstReason() const { return m_firstReason; }

private:
    struct TableCount {
        QString table;
        int rows = 0;
    };
    QList<TableCount> m_tables;
    QString m_firstReason;
};

}  // namespace bank
