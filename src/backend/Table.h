#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "backend/Change.h"
#include "backend/Database.h"
#include "backend/Query.h"
#include "backend/Record.h"
#include "backend/Schema.h"

namespace brisken::backend {

// The records of one class as rows of a table. It takes validated requests and knows no access rule.
// Names in its SQL come from the schema; values are always bound.
class Table {
public:
    Table(Database& database, const Schema& schema) : database(database), schema(schema) {}

    void Create();

    std::vector<Record> Find(const Query& query);
    std::optional<Record> Get(const std::string& objectId);
    void Insert(const std::string& objectId, Date now);
    void Update(const std::string& objectId, const Change& change, Date now);
    void Delete(const std::string& objectId);

    // A ranking record is about one thing, a day or a player's month, that its identity keys name. These give the
    // oldest record about the thing that `fields` name, if they name one, and each record about the same thing as an
    // older one, paired with the oldest.
    std::optional<Record> FindSame(const Fields& fields);
    std::vector<std::pair<std::string, std::string>> Repeats();

    bool IsOwner(const std::string& objectId, const std::string& installation);
    void SetOwner(const std::string& objectId, const std::string& installation);

private:
    Record Read(const Database::Rows& row) const;

    Database& database;
    const Schema& schema;
};

}  // namespace brisken::backend
