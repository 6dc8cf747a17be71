#include "backend/Store.h"

#include <fmt/core.h>

#include <algorithm>
#include <limits>

#include "backend/AccessRules.h"
#include "backend/Secrets.h"
#include "backend/Seed.h"
#include "backend/Table.h"
#include "backend/Validation.h"

namespace brisken::backend {
namespace {

using Transaction = Database::Transaction;

constexpr std::int64_t APPLICATION_ID = 0x42524B42;  // "BRKB"
constexpr std::int64_t FORMAT_VERSION = 1;           // raise it, and convert old files, when a schema changes
constexpr std::size_t OBJECT_ID_LENGTH = 16;
constexpr int CACHE_KIB = 64 * 1024;
// Each reading connection keeps a small cache of its own; the mapped file is the page cache that they all share.
constexpr int READER_CACHE_KIB = 8 * 1024;
constexpr std::int64_t MAPPED_BYTES = std::int64_t{1} << 30;

std::int64_t Number(Database& database, const std::string& sql) {
    auto row = database.Select(sql);
    return row.Next() ? row.Integer(0) : 0;
}

Record Stored(Table& table, const std::string& objectId) {
    auto record = table.Get(objectId);
    if (!record) throw Refusal(Status::NotFound, "there is no such record");
    return std::move(*record);
}

// Two clients that both find no record for a day or a player's month both make one, so a make for a thing that has
// its record already adds its counts to that record instead.
Change AddedTo(const Schema& schema, const Record& kept, Change made) {
    made.objectId = kept.objectId;
    for (auto field = made.set.begin(); field != made.set.end();) {
        const KeyRole role = schema.KeyNamed(field->first).role;
        if (role == KeyRole::Identity) {
            field = made.set.erase(field);
            continue;
        }
        if (role == KeyRole::Counter) {
            const int* held = kept.Find<int>(field->first);
            const std::int64_t sum = std::int64_t{held ? *held : 0} + std::get<int>(field->second);
            field->second = static_cast<int>(
                std::clamp<std::int64_t>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
        }
        ++field;
    }
    return made;
}

}  // namespace

Store::Store(const std::string& storePath, StoreOptions storeOptions) try
    : path(storePath), database(storePath), options(std::move(storeOptions)) {
    if (!options.clock) options.clock = Date::Now;
    if (!options.newId) options.newId = [] { return SecureCode(OBJECT_ID_LENGTH); };
    Prepare();
} catch (const std::exception& error) {
    throw std::runtime_error(fmt::format("cannot open the record store {}: {}", storePath, error.what()));
}

void Store::Prepare() {
    Transaction transaction(database, Transaction::Write);
    if (Number(database, "SELECT count(*) FROM sqlite_schema") == 0) {
        database.Run(fmt::format("PRAGMA application_id = {}", APPLICATION_ID));
        database.Run(fmt::format("PRAGMA user_version = {}", FORMAT_VERSION));
        for (const Schema& schema : Schema::All()) Table(database, schema).Create();
        Apply(InitialServerData());
        if (options.practiceRivals) {
            for (const Change& rival : PracticeRivals(options.clock())) Apply(rival);
        }
    } else if (Number(database, "PRAGMA application_id") != APPLICATION_ID) {
        throw std::runtime_error("it is some other database");
    } else if (Number(database, "PRAGMA user_version") != FORMAT_VERSION) {
        throw std::runtime_error("it was written by another version of the game");
    } else {
        MergeRepeats();
    }
    transaction.Commit();

    database.Run("PRAGMA journal_mode = WAL");
    database.Run("PRAGMA synchronous = FULL");
    database.Run(fmt::format("PRAGMA cache_size = -{}", CACHE_KIB));
}

// Earlier builds made a new ranking record for every make. The oldest record about a thing keeps its id and takes the
// others' counts, and their profile when one of them was saved later.
void Store::MergeRepeats() {
    for (const Schema& schema : Schema::All()) {
        Table table(database, schema);
        for (const auto& [oldestId, repeatId] : table.Repeats()) {
            const Record oldest = Stored(table, oldestId);
            const Record repeat = Stored(table, repeatId);
            Change brought{schema.name, {}, repeat.fields};
            if (repeat.updateDate <= oldest.updateDate) {
                std::erase_if(brought.set,
                              [&](const auto& field) { return schema.KeyNamed(field.first).role == KeyRole::Plain; });
            }
            table.Update(oldestId, AddedTo(schema, oldest, brought), std::max(oldest.updateDate, repeat.updateDate));
            table.Delete(repeatId);
        }
    }
}

Reply Store::Find(const Query& query) {
    return Answer([&] {
        const Schema& schema = Schema::Named(query.className);
        Validate(schema, query);
        // A connection whose find failed is dropped, in case the failure was its own.
        std::unique_ptr<Database> reader = TakeReader();
        Reply reply;
        {
            const Transaction snapshot(*reader, Transaction::Read);
            reply.records = Table(*reader, schema).Find(query);
        }
        GiveBack(std::move(reader));
        return reply;
    });
}

// Write-ahead logging lets a reader keep its snapshot while a save commits beside it.
std::unique_ptr<Database> Store::TakeReader() {
    {
        const std::scoped_lock lock(pooling);
        if (!readers.empty()) {
            std::unique_ptr<Database> reader = std::move(readers.back());
            readers.pop_back();
            return reader;
        }
    }
    auto reader = std::make_unique<Database>(path);
    reader->Run("PRAGMA query_only = ON");
    reader->Run(fmt::format("PRAGMA cache_size = -{}", READER_CACHE_KIB));
    reader->Run(fmt::format("PRAGMA mmap_size = {}", MAPPED_BYTES));
    return reader;
}

void Store::GiveBack(std::unique_ptr<Database> reader) {
    const std::scoped_lock lock(pooling);
    readers.push_back(std::move(reader));
}

Reply Store::Save(const Change& change, const std::string& installation) {
    return Answer([&] {
        if (!IsInstallationSecret(installation)) throw Refusal(Status::Unauthorised, "no installation secret");
        const Schema& schema = Schema::Named(change.className);
        Validate(schema, change);

        return Write([&] {
            Reply reply{.records = {Apply(Authorise(change, installation))}};
            if (schema.id == ClassId::UserData && (change.objectId.empty() || !change.takeoverCode.empty())) {
                Table(database, schema).SetOwner(reply.records.front().objectId, installation);
            }
            return reply;
        });
    });
}

Reply Store::SaveAsOperator(const std::vector<Change>& changes) {
    return Write([&] {
        Reply reply;
        for (const Change& change : changes) {
            Validate(Schema::Named(change.className), change);
            reply.records.push_back(Apply(change));
        }
        return reply;
    });
}

// Saves that arrive while others are being written wait, and are then written together: each all or nothing, in the
// order of arrival, and on the disk at one go. The first of them does the writing for all.
Reply Store::Write(const std::function<Reply()>& save) {
    Waiting mine{.save = save};
    std::unique_lock lock(queueing);
    waiting.push_back(&mine);
    while (!mine.isDone && isWriting) written.wait(lock);
    if (mine.isDone) return std::move(mine.reply);

    isWriting = true;
    std::vector<Waiting*> batch;
    batch.swap(waiting);
    lock.unlock();
    WriteTogether(batch);
    lock.lock();
    for (Waiting* each : batch) each->isDone = true;
    isWriting = false;
    written.notify_all();
    return std::move(mine.reply);
}

void Store::WriteTogether(const std::vector<Waiting*>& batch) {
    try {
        Transaction transaction(database, Transaction::Write);
        for (Waiting* each : batch) {
            database.Run("SAVEPOINT save");
            each->reply = Answer(each->save);
            if (!each->reply.IsOk()) database.Run("ROLLBACK TO save");
            database.Run("RELEASE save");
        }
        transaction.Commit();
    } catch (const std::exception& error) {
        // Nothing of the batch was written.
        for (Waiting* each : batch) each->reply = {Status::Failed, error.what()};
    }
}

// Gives the change as it is to be applied.
Change Store::Authorise(Change change, const std::string& installation) {
    const Schema& schema = Schema::Named(change.className);
    Table table(database, schema);
    Record stored;
    if (change.objectId.empty()) {
        AuthoriseCreate(schema, change);
    } else if (change.takeoverCode.empty()) {
        stored = Stored(table, change.objectId);
        AuthoriseUpdate(schema, change, stored, table.IsOwner(change.objectId, installation));
    } else if (table.Find(Query().Equal(OBJECT_ID, change.objectId).Equal("takeoverId", change.takeoverCode)).empty()) {
        // Only UserData has the key, so a claim on any other class is refused by the query itself.
        throw Refusal(Status::Forbidden, "this is not the player's take-over code");
    }
    if (schema.id == ClassId::DailyRanking) UsePlayersOwnProfile(change, stored);
    return change;
}

// Opponents write a player's ranking row too, and must not be able to give the player another name or title there.
void Store::UsePlayersOwnProfile(Change& rankingChange, const Record& stored) {
    const Record given{.fields = rankingChange.set};
    const auto* userId = (rankingChange.objectId.empty() ? given : stored).Find<std::string>("userId");
    const auto player = userId ? Table(database, Schema::Named("UserData")).Get(*userId) : std::nullopt;
    if (!player) throw Refusal(Status::NotFound, "there is no such player");
    for (const Key& key : Schema::Named(rankingChange.className).keys) {
        if (key.role != KeyRole::Plain) continue;
        rankingChange.set.erase(key.name);
        if (const auto own = player->fields.find(key.name); own != player->fields.end()) rankingChange.set.insert(*own);
    }
}

Record Store::Apply(const Change& change) {
    const Schema& schema = Schema::Named(change.className);
    Table table(database, schema);
    const Date now = options.clock();
    std::string objectId = change.objectId;
    if (objectId.empty()) {
        if (const auto same = table.FindSame(change.set)) return Apply(AddedTo(schema, *same, change));
        do {
            objectId = options.newId();
        } while (table.Get(objectId));
        table.Insert(objectId, now);
    }
    table.Update(objectId, change, now);
    return Stored(table, objectId);
}

}  // namespace brisken::backend
