#pragma once

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "backend/Change.h"
#include "backend/Database.h"
#include "backend/Query.h"
#include "backend/Reply.h"

namespace brisken::backend {

struct StoreOptions {
    bool practiceRivals = true;          // whether a new file gets them
    std::function<Date()> clock;         // the system's when empty
    std::function<std::string()> newId;  // random when empty; an id that is taken is drawn again
};

// The game's records in one file. Safe to call from several threads and several processes at once.
// A save that was answered with Ok is on the disk. Finds run side by side, each on a connection of its own that sees
// the last committed state; saves are applied one at a time on the writing connection, and those that arrive together
// are committed together.
class Store {
public:
    // Makes and fills the file when it is new. Throws std::runtime_error, changing nothing, when it is no store.
    explicit Store(const std::string& path, StoreOptions options = {});

    Reply Find(const Query& query);
    // For a client, known by its installation secret.
    Reply Save(const Change& change, const std::string& installation);
    // Skips the access rules and saves all or nothing. New records belong to no installation.
    Reply SaveAsOperator(const std::vector<Change>& changes);

private:
    void Prepare();
    void MergeRepeats();
    Change Authorise(Change change, const std::string& installation);
    void UsePlayersOwnProfile(Change& rankingChange, const Record& stored);
    Record Apply(const Change& change);

    struct Waiting {
        const std::function<Reply()>& save;
        Reply reply;
        bool isDone = false;
    };
    Reply Write(const std::function<Reply()>& save);
    void WriteTogether(const std::vector<Waiting*>& batch);

    std::unique_ptr<Database> TakeReader();
    void GiveBack(std::unique_ptr<Database> reader);

    const std::string path;
    Database database;  // the writing connection, for one batch of saves at a time
    StoreOptions options;
    std::mutex pooling;
    std::vector<std::unique_ptr<Database>> readers;  // idle; as many are made as finds run at once
    std::mutex queueing;
    std::condition_variable written;
    std::vector<Waiting*> waiting;  // saves not yet begun
    bool isWriting = false;
};

}  // namespace brisken::backend
