#pragma once

#include <QString>
#include <functional>

namespace testing_support {

// Lets a test act as another program at the moment the program runs a statement: while the watch
// lives, every SQLite connection opened calls `before` with a statement's text each time the
// statement starts, before it takes any lock on the file. Connections opened before the watch are
// not watched, so the test's own "other program" may act from inside `before`. One watch at a time.
class StatementWatch {
public:
    explicit StatementWatch(std::function<void(const QString& sql)> before);
    ~StatementWatch();
    StatementWatch(const StatementWatch&) = delete;
    StatementWatch& operator=(const StatementWatch&) = delete;
};

}  // namespace testing_support
