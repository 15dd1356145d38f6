#pragma once
// Used only inside engine/io: resets a cached prepared statement when the scope ends, so that a read
// never keeps its snapshot (and the WAL checkpoint) pinned and a write never leaves bindings behind.
#include <sqlite3.h>

#include <string_view>

namespace fg {

/// Binds `text` without copying (the statement is stepped before the text goes away). An empty
/// view may have no data pointer, which SQLite would store as NULL rather than as "".
inline int BindText(sqlite3_stmt* statement, int index, std::string_view text) {
    return sqlite3_bind_text(statement, index, text.data() ? text.data() : "", static_cast<int>(text.size()),
                             SQLITE_STATIC);
}

class StatementReset {
public:
    explicit StatementReset(sqlite3_stmt* statement) : statement(statement) {}
    ~StatementReset() {
        if (statement) {
            sqlite3_reset(statement);
            sqlite3_clear_bindings(statement);
        }
    }
    StatementReset(const StatementReset&) = delete;
    StatementReset& operator=(const StatementReset&) = delete;

private:
    sqlite3_stmt* statement;
};

}  // namespace fg
