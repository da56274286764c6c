#pragma once

#include <stdexcept>
#include <string>

struct sqlite3;
struct sqlite3_stmt;

// A thin layer straight on SQLCipher's C API, for the measurements that show what the file
// format itself allows. Every failure throws, so a broken run can never pass for a fast one.
namespace rawsql {

struct Failure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class Connection {
public:
    // Opens an existing encrypted file and proves the key with a first read; temporary data goes
    // to files.
    Connection(const std::string& path, const std::string& key);
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    sqlite3* handle() const { return m_handle; }
    void execute(const std::string& sql);
    long long count(const std::string& sql);
    [[noreturn]] void fail(int code, const std::string& what) const;

private:
    sqlite3* m_handle = nullptr;
};

class Statement {
public:
    Statement(Connection& connection, const std::string& sql);
    ~Statement();
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    sqlite3_stmt* handle() const { return m_statement; }
    // True while there is a row; throws on an error.
    bool step();
    // Runs an insert or update to its end and makes it ready for the next binding.
    void runAndReset();
    // The index of a result column, matched as SQLite matches names (without regard to case).
    int column(const std::string& name) const;

private:
    Connection& m_connection;
    std::string m_sql;
    sqlite3_stmt* m_statement = nullptr;
};

}  // namespace rawsql
