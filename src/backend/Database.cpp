/*
 * Wraps one SQLite connection so that handles are freed by their owners and error codes become
 * exceptions. Select prepares a statement, binds its parameters and returns it before the first
 * step, so the caller has to call Next before reading a column. Run steps through the same way and
 * drops the answer. Transactions are plain BEGIN, COMMIT and ROLLBACK on the shared connection.
 */
#include "backend/Database.h"

#include <sqlite3.h>

#include <cmath>
#include <numbers>
#include <stdexcept>

namespace brisken::backend {
namespace {

// How long to wait for another process, such as the operator's command, to finish writing.
constexpr int BUSY_TIMEOUT_MS = 5000;

void Check(sqlite3* connection, int code) {
    if (code != SQLITE_OK) throw std::runtime_error(sqlite3_errmsg(connection));
}

// The cosine of the angle between two points of the globe.
void Closeness(sqlite3_context* context, int, sqlite3_value** degrees) {
    // The arguments are the latitude and longitude of one point, then of the other. From (0, 0) to
    // (0, 90) the result is 0 + 1 * 1 * cos(-90 degrees) = 0, a right angle.
    const auto radians = [&](int i) { return sqlite3_value_double(degrees[i]) * (std::numbers::pi / 180); };
    const double latitudeA = radians(0);
    const double latitudeB = radians(2);
    sqlite3_result_double(context, std::sin(latitudeA) * std::sin(latitudeB) +
                                       std::cos(latitudeA) * std::cos(latitudeB) * std::cos(radians(1) - radians(3)));
}

int Bind(sqlite3_stmt* statement, int place, const Database::Parameter& parameter) {
    if (const auto* integer = std::get_if<std::int64_t>(&parameter)) {
        return sqlite3_bind_int64(statement, place, *integer);
    }
    if (const auto* real = std::get_if<double>(&parameter)) return sqlite3_bind_double(statement, place, *real);
    const auto& text = std::get<std::string>(parameter);
    // SQLITE_TRANSIENT makes SQLite copy the text, since the parameters may be gone before the
    // first step.
    return sqlite3_bind_text64(statement, place, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
}

}  // namespace

Database::Database(const std::string& path) : connection(nullptr, sqlite3_close_v2) {
    sqlite3* opened = nullptr;
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
    const int code = sqlite3_open_v2(path.c_str(), &opened, flags, nullptr);
    // SQLite can hand out a connection even when opening fails, so it gets its owner before the
    // check that may throw.
    connection.reset(opened);
    Check(opened, code);
    Check(opened, sqlite3_busy_timeout(opened, BUSY_TIMEOUT_MS));
    Check(opened, sqlite3_create_function(opened, "closeness", 4, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr,
                                          Closeness, nullptr, nullptr));
}

Database::Rows Database::Select(const std::string& sql, const Parameters& parameters) {
    sqlite3_stmt* statement = nullptr;
    Check(connection.get(), sqlite3_prepare_v2(connection.get(), sql.c_str(), -1, &statement, nullptr));
    // Owns the statement from here on, so a failed binding still finalizes it.
    Rows rows(statement);
    rows.Restart(parameters);
    return rows;
}

void Database::Run(const std::string& sql, const Parameters& parameters) {
    Rows rows = Select(sql, parameters);
    while (rows.Next()) {
    }
}

Database::Rows::Rows(sqlite3_stmt* statement) : statement(statement, sqlite3_finalize) {}

void Database::Rows::Restart(const Parameters& parameters) {
    // The result is ignored, as it only repeats an error of the last step. Bindings survive a
    // reset, so a parameter left out would keep its earlier value.
    sqlite3_reset(statement.get());
    int place = 0;
    for (const Parameter& parameter : parameters) {
        Check(sqlite3_db_handle(statement.get()), Bind(statement.get(), ++place, parameter));
    }
}

bool Database::Rows::Next() {
    const int code = sqlite3_step(statement.get());
    if (code != SQLITE_ROW && code != SQLITE_DONE) Check(sqlite3_db_handle(statement.get()), code);
    return code == SQLITE_ROW;
}

bool Database::Rows::IsNull(int column) const {
    return sqlite3_column_type(statement.get(), column) == SQLITE_NULL;
}

std::int64_t Database::Rows::Integer(int column) const {
    return sqlite3_column_int64(statement.get(), column);
}

double Database::Rows::Real(int column) const {
    return sqlite3_column_double(statement.get(), column);
}

std::string Database::Rows::Text(int column) const {
    // Text first, then its byte count: in this order the count fits the converted text. A NULL
    // column reads as an empty string, which only IsNull can tell apart.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement.get(), column));
    return text ? std::string(text, sqlite3_column_bytes(statement.get(), column)) : std::string();
}

Database::Transaction::Transaction(Database& database, Kind kind) : database(database) {
    // IMMEDIATE takes the write lock at once, so waiting for another writer happens here and not
    // halfway through.
    database.Run(kind == Write ? "BEGIN IMMEDIATE" : "BEGIN");
}

Database::Transaction::~Transaction() {
    sqlite3* connection = database.connection.get();
    // Autocommit is off only inside an open transaction, so after a successful Commit nothing
    // happens. Run is avoided because it could throw, which a destructor must not.
    if (!sqlite3_get_autocommit(connection)) sqlite3_exec(connection, "ROLLBACK", nullptr, nullptr, nullptr);
}

void Database::Transaction::Commit() {
    database.Run("COMMIT");
}

}  // namespace brisken::backend
