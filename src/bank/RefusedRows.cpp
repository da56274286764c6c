/*
 * Tallies refused rows per table in a list kept in the order each table first refused one, along
 * with the first non-empty reason. Outcomes from separate steps are merged through the second add.
 */
#include "bank/RefusedRows.h"

#include <QStringList>
#include <algorithm>

namespace bank {

void RefusedRows::add(const QString& table, const QString& reason) {
    // Only the first reason is kept; an empty reason leaves the slot open for a later one.
    if (m_firstReason.isEmpty()) {
        m_firstReason = reason;
    }
    for (TableCount& counted : m_tables) {
        if (counted.table == table) {
            ++counted.rows;
            return;
        }
    }
    // A table seen for the first time goes at the end, starting at one row.
    m_tables.append({table, 1});
}

void RefusedRows::add(const RefusedRows& other) {
    // The receiver's own first reason wins over the merged one.
    if (m_firstReason.isEmpty()) {
        m_firstReason = other.m_firstReason;
    }
    for (const TableCount& theirs : other.m_tables) {
        auto mine = std::find_if(m_tables.begin(), m_tables.end(),
                                 [&](const TableCount& counted) { return counted.table == theirs.table; });
        if (mine == m_tables.end()) {
            // Tables new to this tally keep the other's order after the ones already here.
            m_tables.append(theirs);
        } else {
            mine->rows += theirs.rows;
        }
    }
}

int RefusedRows::count(const QString& table) const {
    for (const TableCount& counted : m_tables) {
        if (counted.table == table) {
            return counted.rows;
        }
    }
    return 0;
}

int RefusedRows::total() const {
    int rows = 0;
    for (const TableCount& counted : m_tables) {
        rows += counted.rows;
    }
    return rows;
}

QString RefusedRows::summary() const {
    QStringList parts;
    for (const TableCount& counted : m_tables) {
        // A single row reads "1 row of Chapters", and three read "3 rows of Questions".
        parts << (counted.rows == 1 ? QStringLiteral("1 row of %1").arg(counted.table)
                                    : QStringLiteral("%1 rows of %2").arg(counted.rows).arg(counted.table));
    }
    // With no refusals this returns an empty string.
    return parts.join(QStringLiteral(", "));
}

}  // namespace bank
