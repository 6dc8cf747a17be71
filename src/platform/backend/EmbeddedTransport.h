#pragma once

#include <optional>

#include "backend/Store.h"
#include "platform/backend/BackendTransport.h"

namespace brisken {

// A store of the game's own, in a file. It is opened by the first request, so that it never delays the start.
class EmbeddedTransport : public BackendTransport {
public:
    EmbeddedTransport(std::string path, backend::StoreOptions options)
        : path(std::move(path)), options(std::move(options)) {}

    backend::Reply Find(const backend::Query& query) override { return Open().Find(query); }

    backend::Reply Save(const backend::Change& change, const std::string& installationSecret) override {
        return Open().Save(change, installationSecret);
    }

private:
    backend::Store& Open() { return store ? *store : store.emplace(path, options); }

    std::string path;
    backend::StoreOptions options;
    std::optional<backend::Store> store;
};

}  // namespace brisken
