#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "backend/Reply.h"
#include "engine/scene/Routine.h"
#include "platform/backend/BackendObject.h"

namespace brisken {

// A request under way, for a routine to co_await. Dropping it drops the answer, not the request.
class [[nodiscard]] BackendRequest {
public:
    bool IsDone() const { return reply->has_value(); }

    bool await_ready() const { return IsDone(); }
    void await_suspend(Routine::Frame frame) const;

protected:
    friend class BackendClient;

    // Filled on the main thread, by BackendClient::Poll.
    std::shared_ptr<std::optional<backend::Reply>> reply = std::make_shared<std::optional<backend::Reply>>();
};

class [[nodiscard]] FindRequest : public BackendRequest {
public:
    // What was found, which may be nothing; empty when the request failed.
    std::optional<std::vector<BackendObject>> await_resume() const;

private:
    friend class BackendClient;

    backend::Change firstSave;  // what every object found starts from
};

class [[nodiscard]] SaveRequest : public BackendRequest {
public:
    // True when the record was saved; the object then holds the backend's values.
    bool await_resume() const;

private:
    friend class BackendClient;

    BackendObject* object = nullptr;
};

}  // namespace brisken
