/*
 * Acts as a second program that holds an SQLite lock on a bank through its own connection, taking
 * the chosen HeldLock in the constructor. letGo rolls the transaction back and drops the
 * connection, and the destructor calls it too.
 */
#include "OtherProgram.h"

#include "BankFixtures.h"

#include <stdexcept>

namespace testing_support {

std::string nameOf(HeldLock lock) {
    return lock == HeldLock::Reading        ? "reading"
           : lock == HeldLock::AboutToWrite ? "aboutToWrite"
                                            : "writing";
}

void PrintTo(HeldLock lock, std::ostream* out) {
    *out << nameOf(lock);
}

OtherProgram::OtherProgram(const QString& path, const QString& key, HeldLock lock)
    : m_connection(connect(path, key)) {
    // A plain BEGIN takes no lock until the first read, so Reading adds a SELECT to take the
    // shared lock.
    const QStringList statements =
        lock == HeldLock::Reading
            ? QStringList{QStringLiteral("BEGIN"), QStringLiteral("SELECT count(*) FROM sqlite_master")}
        : lock == HeldLock::AboutToWrite ? QStringList{QStringLiteral("BEGIN IMMEDIATE")}
                                         : QStringList{QStringLiteral("BEGIN EXCLUSIVE")};
    for (const QString& statement : statements) {
        if (const db::DatabaseError error = m_connection->SQLExecute(statement); error.failed()) {
            throw std::runtime_error("the other program cannot lock the bank: " +
                                     error.message.toStdString());
        }
    }
}

OtherProgram::~OtherProgram() {
    letGo();
}

void OtherProgram::letGo() {
    if (m_connection) {
        // The result of ROLLBACK is ignored. Resetting the pointer makes a second letGo do
        // nothing, such as the destructor's call after an explicit one.
        m_connection->SQLExecute(QStringLiteral("ROLLBACK"));
        m_connection.reset();
    }
}

}  // namespace testing_support
