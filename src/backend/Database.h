#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace brisken::backend {

// A connection to one SQLite file. Every failure throws std::runtime_error. Not for two threads at once.
class Database {
public:
    using Parameter = std::variant<std::int64_t, double, std::string>;
    using Parameters = std::vector<Parameter>;

    class Rows {
    public:
        bool Next();
        bool IsNull(int column) const;
        std::int64_t Integer(int column) const;
        double Real(int column) const;
        std::string Text(int column) const;

        // Runs the same statement afresh, which saves compiling it again.
        void Restart(const Parameters& parameters);

    private:
        friend class Database;
        explicit Rows(sqlite3_stmt* statement);

        std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> statement;
    };

    // Rolls back unless committed.
    class Transaction {
    public:
        enum Kind { Read, Write };

        Transaction(Database& database, Kind kind);
        Transaction(const Transaction&) = delete;
        ~Transaction();
        void Commit();

    private:
        Database& database;
    };

    // SQL run here may call closeness(latitude, longitude, latitude, longitude): 1 on the spot, -1 at the antipode.
    explicit Database(const std::string& path);

    Rows Select(const std::string& sql, const Parameters& parameters = {});
    void Run(const std::string& sql, const Parameters& parameters = {});

private:
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection;
};

}  // namespace brisken::backend
