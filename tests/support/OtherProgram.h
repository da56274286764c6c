#pragma once

#include "database/SQLiteDatabase.h"

#include <QString>
#include <memory>
#include <ostream>
#include <string>

namespace testing_support {

// The locks another program may hold on a bank, as SQLite takes them.
enum class HeldLock {
    Reading,       // a shared lock: BEGIN, then a read, as any program reading the bank holds it
    AboutToWrite,  // BEGIN IMMEDIATE: others may still read
    Writing,       // BEGIN EXCLUSIVE: as while it commits; nobody else may even read
};

void PrintTo(HeldLock lock, std::ostream* out);
// The lock's name, for the names of parameterised tests.
std::string nameOf(HeldLock lock);

// Another program holding a bank's file locked, through a connection of its own, until it lets go
// or goes away.
class OtherProgram {
public:
    OtherProgram(const QString& path, const QString& key, HeldLock lock);
    ~OtherProgram();
    OtherProgram(const OtherProgram&) = delete;
    OtherProgram& operator=(const OtherProgram&) = delete;

    void letGo();

private:
    std::unique_ptr<db::SQLiteDatabase> m_connection;
};

}  // namespace testing_support
