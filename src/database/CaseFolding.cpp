/*
 * Registers a one-argument SQL function under kProgramUpper that upper-cases its text with
 * QString::toUpper, so statements can match names the program upper-cased.
 */
#include "database/CaseFolding.h"

#include <sqlcipher/sqlite3.h>

namespace db::detail {

namespace {

void programUpper(sqlite3_context* context, int, sqlite3_value** arguments) {
    // NULL in gives NULL out, as upper() does.
    if (sqlite3_value_type(arguments[0]) == SQLITE_NULL) {
        sqlite3_result_null(context);
        return;
    }
    const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(arguments[0]));
    const QByteArray folded = QString::fromUtf8(text, sqlite3_value_bytes(arguments[0])).toUpper().toUtf8();
    // SQLITE_TRANSIENT makes SQLite copy the result, since folded is freed on return.
    sqlite3_result_text(context, folded.constData(), int(folded.size()), SQLITE_TRANSIENT);
}

}  // namespace

void offerProgramUpper(sqlite3* connection) {
    sqlite3_create_function_v2(connection, kProgramUpper.toUtf8().constData(), 1,
                               SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr, programUpper, nullptr, nullptr,
                               nullptr);
}

}  // namespace db::detail
