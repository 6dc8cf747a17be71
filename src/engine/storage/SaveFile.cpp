/*
 * Stores a whole set of preferences in one SQLite file and reads it back. Load runs Read, which
 * checks the file before it takes any values, and answers a SqliteError with a thrown message if
 * the file is locked, or else with SetAside. SetAside renames the bad file or, if it cannot, sets
 * holdsDamagedSave, which makes a later Write throw. Connection and Statement own the SQLite
 * handles; a statement must be finalized before its connection closes, so declare it after the
 * connection.
 */
#include "engine/storage/SaveFile.h"

#include <filesystem>
#include <memory>

#include <fmt/core.h>
#include <sqlite3.h>

namespace brisken {
namespace {

namespace fs = std::filesystem;

constexpr int BUSY_WAIT_MILLISECONDS = 2000;

struct SqliteError : std::runtime_error {
    SqliteError(int code, const char* message) : runtime_error(message), code(code) {}

    int code;
};

struct Closer {
    void operator()(sqlite3* database) const { sqlite3_close(database); }
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Statement = std::unique_ptr<sqlite3_stmt, Closer>;

// Closing it rolls back a transaction that was not committed.
class Connection {
public:
    Connection(const std::string& path, int flags) {
        sqlite3* opened = nullptr;
        const int result = sqlite3_open_v2(path.c_str(), &opened, flags, nullptr);
        // SQLite can give a handle even when opening fails. Owned before the check, it supplies
        // the error message and still gets closed.
        database.reset(opened);
        Check(result);
        sqlite3_busy_timeout(opened, BUSY_WAIT_MILLISECONDS);
    }

    void Execute(const char* sql) { Check(sqlite3_exec(database.get(), sql, nullptr, nullptr, nullptr)); }

    Statement Prepare(const char* sql) {
        sqlite3_stmt* statement = nullptr;
        Check(sqlite3_prepare_v2(database.get(), sql, -1, &statement, nullptr));
        return Statement(statement);
    }

    // True when it has given a row.
    bool Step(const Statement& statement) { return Check(sqlite3_step(statement.get())) == SQLITE_ROW; }

private:
    int Check(int result) const {
        if (result == SQLITE_OK || result == SQLITE_ROW || result == SQLITE_DONE) return result;
        throw SqliteError(result, sqlite3_errmsg(database.get()));
    }

    std::unique_ptr<sqlite3, Closer> database;
};

// The text is asked for before its length, because asking may convert the value. NULL reads as an
// empty string.
std::string TextAt(const Statement& row, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row.get(), column));
    return text ? std::string(text, sqlite3_column_bytes(row.get(), column)) : std::string();
}

void Bind(const Statement& statement, int index, int value) {
    sqlite3_bind_int(statement.get(), index, value);
}

// SQLITE_STATIC makes SQLite keep the pointer without copying, so the text must outlive its use by
// the statement. In Write it lies in `values`.
void Bind(const Statement& statement, int index, const std::string& text) {
    sqlite3_bind_text(statement.get(), index, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
}

}  // namespace

std::optional<PrefValues> SaveFile::Load() {
    std::error_code ignored;
    // Without this test a first start would fail to open the file, then fail to rename it in
    // SetAside, and so block Write.
    if (!fs::exists(path, ignored)) return {};
    try {
        return Read();
    } catch (const SqliteError& error) {
        if (error.code == SQLITE_BUSY) throw std::runtime_error(fmt::format("{} is in use by another program", path));
        SetAside(error.what());
        return {};
    }
}

std::optional<PrefValues> SaveFile::Read() const {
    // Opened for writing, so that SQLite can undo a save that was cut off.
    Connection connection(path, SQLITE_OPEN_READWRITE);

    const Statement check = connection.Prepare("PRAGMA integrity_check(1)");
    if (!connection.Step(check) || TextAt(check, 0) != "ok") throw SqliteError(SQLITE_CORRUPT, "it is inconsistent");
    // A kill during the very first save leaves a sound file without tables.
    if (!connection.Step(connection.Prepare("SELECT 1 FROM sqlite_master"))) return {};

    PrefValues values;
    const Statement row = connection.Prepare("SELECT key, value FROM prefs");
    while (connection.Step(row)) {
        // The type is read before TextAt, which may convert the value in place.
        const bool isNumber = sqlite3_column_type(row.get(), 1) == SQLITE_INTEGER;
        values[TextAt(row, 0)] = isNumber ? PrefValue(sqlite3_column_int(row.get(), 1)) : PrefValue(TextAt(row, 1));
    }
    // A table without rows gives an empty set rather than an empty optional, so it still counts as
    // a save.
    return values;
}

void SaveFile::SetAside(const std::string& reason) {
    std::error_code error;
    std::string aside;
    for (int number = 1; aside.empty() || fs::exists(aside, error); ++number) {
        aside = fmt::format("{}.damaged-{}", path, number);
    }
    fs::rename(path, aside, error);
    holdsDamagedSave = static_cast<bool>(error);
    if (holdsDamagedSave) {
        fmt::print(stderr, "brisken: cannot read {} ({}); it is left as it is\n", path, reason);
        return;
    }
    // A journal left under the old name would be taken for that of the next file written there.
    // Often there is none, so an error here is ignored.
    fs::rename(path + "-journal", aside + "-journal", error);
    fmt::print(stderr, "brisken: cannot read {} ({}); it is set aside as {}\n", path, reason, aside);
}

void SaveFile::Write(const PrefValues& values) const {
    if (holdsDamagedSave) throw std::runtime_error("the damaged file is in the way");

    Connection connection(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    // The value column has no type, so 12 stays an integer and "12" stays text, which is how Read
    // tells them apart. The table must exist before the INSERT is prepared.
    connection.Execute(
        "BEGIN IMMEDIATE;"
        "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY, value NOT NULL);"
        "DELETE FROM prefs");
    const Statement insert = connection.Prepare("INSERT INTO prefs VALUES (?, ?)");
    for (const auto& [key, value] : values) {
        Bind(insert, 1, key);
        std::visit([&](const auto& held) { Bind(insert, 2, held); }, value);
        connection.Step(insert);
        // A statement that has been stepped refuses new bindings until it is reset.
        sqlite3_reset(insert.get());
    }
    connection.Execute("COMMIT");
}

}  // namespace brisken
