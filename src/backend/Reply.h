#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "backend/Record.h"

namespace brisken::backend {

// The values are the HTTP status codes that carry them.
enum class Status {
    Ok = 200,
    Malformed = 400,
    Unauthorised = 401,
    Forbidden = 403,
    NotFound = 404,
    TooLarge = 413,
    Failed = 500,
    Unreachable = 503,
};

struct Reply {
    Status status = Status::Ok;
    std::string reason;           // for people; never quotes a value, which might be a secret
    std::vector<Record> records;  // what a query found, or the one record as it was saved

    bool IsOk() const { return status == Status::Ok; }
};

// Thrown where a request turns out to be unacceptable, and answered as a Reply.
struct Refusal : std::runtime_error {
    Status status;

    Refusal(Status status, const std::string& reason) : std::runtime_error(reason), status(status) {}
};

// Runs a request's handler and turns whatever it throws into the reply.
template <class Handler>
Reply Answer(Handler&& handler) {
    try {
        return handler();
    } catch (const Refusal& refusal) {
        return {refusal.status, refusal.what()};
    } catch (const std::exception& error) {
        return {Status::Failed, error.what()};
    }
}

}  // namespace brisken::backend
