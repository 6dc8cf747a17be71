#pragma once

#include <string>

#include "backend/Change.h"
#include "backend/Query.h"
#include "backend/Reply.h"

namespace brisken {

// A way to reach the record store. Its calls block, come from one thread at a time, and may throw.
class BackendTransport {
public:
    virtual ~BackendTransport() = default;

    virtual backend::Reply Find(const backend::Query& query) = 0;
    virtual backend::Reply Save(const backend::Change& change, const std::string& installationSecret) = 0;

    // From another thread: gives up on the call under way, where that is possible.
    virtual void Abort() {}
};

}  // namespace brisken
