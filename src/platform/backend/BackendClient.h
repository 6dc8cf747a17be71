#pragma once

#include <memory>
#include <string>

#include "backend/Query.h"
#include "platform/backend/BackendRequest.h"

namespace brisken {

class BackendTransport;
struct PlatformOptions;

// The game's way to the backend, embedded or shared. Requests return at once, run in order on a thread of their own,
// and are answered by a later Poll.
class BackendClient {
public:
    static constexpr float TIMEOUT_SECONDS = 10;
    static constexpr char STORE_FILE[] = "backend.sqlite";
    static constexpr char SECRET_FILE[] = "installation-secret";

    struct Options {
        std::string dataFolder;  // empty: nothing is kept on disk
        // Poll itself runs the requests, so that each is answered on the next frame however fast frames run.
        bool inLockstep = false;
        float timeoutSeconds = TIMEOUT_SECONDS;  // real time
    };

    // Throws std::runtime_error, in words for the player, when the backend's URL or key is unusable.
    explicit BackendClient(const PlatformOptions& options);
    // Without a transport every request fails, as on a device with no network.
    BackendClient(std::unique_ptr<BackendTransport> transport, Options options);
    ~BackendClient();

    // A player found by the take-over code passes to this installation with its next save.
    FindRequest Find(const backend::Query& query);
    // The object must outlive the wait. After a failure it keeps its changed keys for the next save but forgets its
    // increments, which the backend may have counted all the same.
    SaveRequest Save(BackendObject& object);

    void Poll();

private:
    class Queue;

    std::unique_ptr<Queue> queue;
};

}  // namespace brisken
