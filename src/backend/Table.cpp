/*
 * Turns a Schema into the SQL of its table and carries records in and out. Names in queries and
 * changes are looked up in the schema, so the SQL is built from its keys while the values travel
 * as bound parameters. ColumnsOf and AddParameters must agree on the number and order of columns
 * for a key, and Read relies on the column order laid down by Create, which has to run before the
 * rest. No method opens a transaction; Store does that around them.
 */
#include "backend/Table.h"

#include <fmt/format.h>

#include <limits>

#include "backend/Secrets.h"

namespace brisken::backend {
namespace {

using Test = Condition::Test;
using Texts = std::vector<std::string>;

// A geo point takes two columns, its latitude and its longitude; every other key takes one.
Texts ColumnsOf(const Key& key) {
    // The brackets quote the name. The day counters need this: 1days starts with a digit and would
    // not parse bare.
    if (key.type != ValueType::GeoPoint) return {fmt::format("[{}]", key.name)};
    return {fmt::format("[{}_latitude]", key.name), fmt::format("[{}_longitude]", key.name)};
}

// Dates are kept as integer ticks, so comparing or ordering the column follows time.
const char* ColumnType(ValueType type) {
    return type == ValueType::Text ? "TEXT" : type == ValueType::GeoPoint ? "REAL" : "INTEGER";
}

// The value's own type picks the branch, so it must already match the key: a date given for a geo
// point would bind one parameter where two columns expect two. Secret texts are hashed here for
// filters and assignments alike, so an equality test compares digest with digest.
void AddParameters(Database::Parameters& parameters, const Key& key, const Value& value) {
    if (const auto* integer = std::get_if<int>(&value)) {
        parameters.emplace_back(std::int64_t{*integer});
    } else if (const auto* text = std::get_if<std::string>(&value)) {
        parameters.emplace_back(key.role == KeyRole::Secret ? HashSecret(*text) : *text);
    } else if (const auto* date = std::get_if<Date>(&value)) {
        parameters.emplace_back(date->ticks);
    } else {
        parameters.emplace_back(std::get<GeoPoint>(value).latitude);
        parameters.emplace_back(std::get<GeoPoint>(value).longitude);
    }
}

Value ReadValue(const Database::Rows& row, int column, ValueType type) {
    if (type == ValueType::Integer) return static_cast<int>(row.Integer(column));
    if (type == ValueType::Text) return row.Text(column);
    if (type == ValueType::Date) return Date{row.Integer(column)};
    return GeoPoint{row.Real(column), row.Real(column + 1)};
}

// The question marks must stand in the order in which AddParameters binds the values. WithinBox
// takes two points, the lower corner and then the upper, each as latitude and longitude. The
// comparisons with a single column have one place for each value, which fits only keys of one
// column.
std::string FilterSql(const Key& key, const Condition& condition) {
    const Texts columns = ColumnsOf(key);
    const std::string& column = columns.front();
    const Texts places(condition.values.size(), "?");
    switch (condition.test) {
        case Test::Equal: return column + " = ?";
        // In SQL a null is neither equal nor unequal to a value, so records lacking the key are
        // left out here and by NOT IN.
        case Test::NotEqual: return column + " != ?";
        case Test::In: return fmt::format("{} IN ({})", column, fmt::join(places, ", "));
        case Test::NotIn: return fmt::format("{} NOT IN ({})", column, fmt::join(places, ", "));
        case Test::Less: return column + " < ?";
        case Test::AtLeast: return column + " >= ?";
        case Test::WithinBox: return fmt::format("{0} >= ? AND {1} >= ? AND {0} <= ? AND {1} <= ?", column, columns[1]);
        // Near only drops records without a point; Find turns the nearness itself into an ORDER
        // BY.
        case Test::Near: break;
    }
    return column + " IS NOT NULL";
}

// What follows "ON table" in each index. The searches' indexes hold every column they test, so that only the rows
// of the answer are read.
Texts IndexesOf(ClassId id) {
    if (id == ClassId::ProfileRanking) return {"(day, createDate)"};
    if (id == ClassId::UserData) {
        return {
            "(takeoverId)",
            "(loginTime, battleWinPercentage_latitude, battleWinPercentage_longitude, battleWin, battleChallenged,"
            " noBattle, objectId)",
            "(address, geoPoint_latitude, geoPoint_longitude, objectId)",
        };
    }
    Texts indexes;
    if (id == ClassId::DailyRanking) {
        indexes.push_back("(userId, month)");
        for (int day = 1; day <= DAYS_IN_LONGEST_MONTH; ++day) {
            // Day 5 gives "(month, [5days]) WHERE [5days] != 0", an index without the rows whose
            // count for that day is zero or missing.
            indexes.push_back(fmt::format("(month, [{0}]) WHERE [{0}] != 0", DayCounterKey(day)));
        }
    }
    // ServerData ends up with no index but the one that UNIQUE (objectId) brings.
    return indexes;
}

}  // namespace

void Table::Create() {
    Texts columns;
    for (const Key& key : schema.keys) {
        for (const std::string& column : ColumnsOf(key)) columns.push_back(column + " " + ColumnType(key.type));
    }
    // The schema's columns come first because Read counts them from 0; an extra column has to go
    // behind them, as owner and id do. Being the INTEGER PRIMARY KEY, id is SQLite's row number:
    // Find fetches rows by it, and FindSame and Repeats use it to settle equal dates.
    database.Run(fmt::format("CREATE TABLE {} ({}, owner TEXT, id INTEGER PRIMARY KEY, UNIQUE (objectId))", schema.name,
                             fmt::join(columns, ", ")));
    int number = 0;
    for (const std::string& index : IndexesOf(schema.id)) {
        database.Run(fmt::format("CREATE INDEX {0}_{1} ON {0} {2}", schema.name, ++number, index));
    }
}

// Works in two steps: the first statement picks and orders only ids, which an index can often
// answer alone, and the second reads the whole row for each id that made it under the limit.
std::vector<Record> Table::Find(const Query& query) {
    // Lets each condition be added with AND, and stands alone when there are none.
    std::string filter = "TRUE";
    std::string order;
    Database::Parameters parameters;
    // The point of a Near test belongs to ORDER BY, which follows WHERE, so its parameters wait
    // here whatever the order of the conditions. Near followed by Equal 5 binds 5, latitude,
    // longitude, limit.
    Database::Parameters orderParameters;
    for (const Condition& condition : query.conditions) {
        const Key& key = schema.KeyNamed(condition.key);
        const bool isOrder = condition.test == Test::Near;
        filter += " AND " + FilterSql(key, condition);
        if (isOrder) order = fmt::format("ORDER BY closeness({}, ?, ?) DESC", fmt::join(ColumnsOf(key), ", "));
        for (const Value& value : condition.values) AddParameters(isOrder ? orderParameters : parameters, key, value);
    }
    if (!query.orderKey.empty()) {
        order = fmt::format("ORDER BY {} {}", ColumnsOf(schema.KeyNamed(query.orderKey)).front(),
                            query.descending ? "DESC" : "ASC");
    }
    parameters.insert(parameters.end(), orderParameters.begin(), orderParameters.end());
    parameters.emplace_back(std::int64_t{query.limit});

    auto ids =
        database.Select(fmt::format("SELECT id FROM {} WHERE {} {} LIMIT ?", schema.name, filter, order), parameters);
    // Prepared once and restarted for each id; the records keep the order in which the ids arrive.
    auto row = database.Select(fmt::format("SELECT * FROM {} WHERE id = ?", schema.name));
    std::vector<Record> records;
    while (ids.Next()) {
        row.Restart({ids.Integer(0)});
        if (row.Next()) records.push_back(Read(row));
    }
    return records;
}

std::optional<Record> Table::Get(const std::string& objectId) {
    auto row = database.Select(fmt::format("SELECT * FROM {} WHERE objectId = ?", schema.name), {objectId});
    if (!row.Next()) return std::nullopt;
    return Read(row);
}

// Fills only the system keys. The other columns stay null until Update sets them, which
// Store::Apply does straight afterwards.
void Table::Insert(const std::string& objectId, Date now) {
    database.Run(fmt::format("INSERT INTO {} (objectId, createDate, updateDate) VALUES (?, ?, ?)", schema.name),
                 {objectId, now.ticks, now.ticks});
}

void Table::Update(const std::string& objectId, const Change& change, Date now) {
    // Keeps the SET list from being empty, so a change without fields still moves the date.
    // Store::MergeRepeats passes the later of two old dates as `now`.
    Texts assignments = {"updateDate = ?"};
    Database::Parameters parameters = {now.ticks};
    for (const auto& [name, value] : change.set) {
        const Key& key = schema.KeyNamed(name);
        for (const std::string& column : ColumnsOf(key)) assignments.push_back(column + " = ?");
        AddParameters(parameters, key, value);
    }
    for (const std::string& name : change.increment) {
        // A missing count is taken as 0, so its first raise gives 1. At the largest int it stays
        // put, because ReadValue casts the column back to int. No parameter is bound for it.
        assignments.push_back(fmt::format("{0} = min(ifnull({0}, 0) + 1, {1})",
                                          ColumnsOf(schema.KeyNamed(name)).front(), std::numeric_limits<int>::max()));
    }
    // Goes last, to match the WHERE. An unknown objectId changes no row and raises no error.
    parameters.emplace_back(objectId);
    database.Run(fmt::format("UPDATE {} SET {} WHERE objectId = ?", schema.name, fmt::join(assignments, ", ")),
                 parameters);
}

void Table::Delete(const std::string& objectId) {
    database.Run(fmt::format("DELETE FROM {} WHERE objectId = ?", schema.name), {objectId});
}

// Finds the oldest record that agrees on all Identity keys. Fields that lack one of them match
// nothing, nor does a schema without such keys, and Store::Apply then makes a new record.
std::optional<Record> Table::FindSame(const Fields& fields) {
    Texts tests;
    Database::Parameters parameters;
    for (const Key& key : schema.keys) {
        if (key.role != KeyRole::Identity) continue;
        const auto value = fields.find(key.name);
        if (value == fields.end()) return std::nullopt;
        tests.push_back(ColumnsOf(key).front() + " = ?");
        AddParameters(parameters, key, value->second);
    }
    if (tests.empty()) return std::nullopt;
    auto row = database.Select(fmt::format("SELECT * FROM {} WHERE {} ORDER BY createDate, id LIMIT 1", schema.name,
                                           fmt::join(tests, " AND ")),
                               parameters);
    if (!row.Next()) return std::nullopt;
    return Read(row);
}

// Pairs the oldest record about a thing with each later one: A, B and C, in order of age, give (A,
// B) and (A, C).
std::vector<std::pair<std::string, std::string>> Table::Repeats() {
    Texts identity;
    for (const Key& key : schema.keys) {
        if (key.role == KeyRole::Identity) identity.push_back(ColumnsOf(key).front());
    }
    if (identity.empty()) return {};
    // Identity keys are texts. A record that lacks one is about nothing, as for FindSame.
    const std::string columns = fmt::format("{}", fmt::join(identity, ", "));
    // GROUP BY puts nulls together, but IN is not true for a row with a null, so incomplete
    // identities drop out. The ordering brings records about one thing together, oldest first,
    // which the loop below depends on.
    auto rows =
        database.Select(fmt::format("SELECT objectId, {0} FROM {1} WHERE ({0}) IN (SELECT {0} FROM {1} GROUP BY"
                                    " {0} HAVING count(*) > 1) ORDER BY {0}, createDate, id",
                                    columns, schema.name));
    std::vector<std::pair<std::string, std::string>> repeats;
    Texts thing;
    std::string oldest;
    while (rows.Next()) {
        Texts values;
        for (int column = 1; column <= std::ssize(identity); ++column) values.push_back(rows.Text(column));
        // `thing` starts empty while `values` has at least one text, so the first row opens a
        // group.
        if (values == thing) {
            repeats.emplace_back(oldest, rows.Text(0));
        } else {
            thing = std::move(values);
            oldest = rows.Text(0);
        }
    }
    return repeats;
}

// A record whose owner was not set holds null there, which equals nothing, so the answer is false
// for any installation.
bool Table::IsOwner(const std::string& objectId, const std::string& installation) {
    const std::string sql = fmt::format("SELECT 1 FROM {} WHERE objectId = ? AND owner = ?", schema.name);
    return database.Select(sql, {objectId, HashSecret(installation)}).Next();
}

// Overwrites the owner before it, so after a take-over the former installation no longer passes
// IsOwner.
void Table::SetOwner(const std::string& objectId, const std::string& installation) {
    database.Run(fmt::format("UPDATE {} SET owner = ? WHERE objectId = ?", schema.name),
                 {HashSecret(installation), objectId});
}

Record Table::Read(const Database::Rows& row) const {
    // Every schema starts with the three system keys.
    Record record{.objectId = row.Text(0), .createDate = {row.Integer(1)}, .updateDate = {row.Integer(2)}};
    int column = 0;
    for (const Key& key : schema.keys) {
        const bool isField = key.role != KeyRole::System && key.role != KeyRole::Secret;
        // A null leaves the field out instead of giving a default; for a geo point the latitude
        // column decides.
        if (isField && !row.IsNull(column)) record.fields.emplace(key.name, ReadValue(row, column, key.type));
        // Moves on for skipped keys too, since they still take up columns in SELECT *.
        column += key.type == ValueType::GeoPoint ? 2 : 1;
    }
    return record;
}

}  // namespace brisken::backend
