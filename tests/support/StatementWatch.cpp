#include "StatementWatch.h"

#include <sqlcipher/sqlite3.h>
#include <stdexcept>

namespace testing_support {

namespace {

std::function<void(const QString&)> g_before;  // empty while no watch lives

int onStatement(unsigned, void*, void* statement, void* text) {
    // A trigger's statements are announced as comments; only the statements the program runs count.
    if (g_before && !QByteArray(static_cast<const char*>(text)).startsWith("--")) {
        g_before(QString::fromUtf8(sqlite3_sql(static_cast<sqlite3_stmt*>(statement))));
    }
    return 0;
}

int watchConnection(sqlite3* connection, const char**, const sqlite3_api_routines*) {
    // Reported when a statement starts, before it opens its read or write on the file.
    return sqlite3_trace_v2(connection, SQLITE_TRACE_STMT, &onStatement, nullptr);
}

void (*entryPoint())() {
    return reinterpret_cast<void (*)()>(&watchConnection);
}

}  // namespace

StatementWatch::StatementWatch(std::function<void(const QString& sql)> before) {
    if (g_before) {
        throw std::logic_error("one statement watch at a time");
    }
    g_before = std::move(before);
    sqlite3_auto_extension(entryPoint());
}

StatementWatch::~StatementWatch() {
    sqlite3_cancel_auto_extension(entryPoint());
    // Connections opened meanwhile keep the trace, which does nothing from now on.
    g_before = nullptr;
}

}  // namespace testing_support
