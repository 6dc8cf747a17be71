#pragma once

#include <httplib.h>

#include <chrono>
#include <map>
#include <mutex>
#include <string>

namespace brisken::backend {

// Serves one request for each connection, and stops reading one that is too long or too slow. The library on its own
// keeps header lines without limit, before any handler could ask for the key, and waits for each byte of a trickle
// anew, so that a few slow senders could hold every worker.
class BoundedHttpServer : public httplib::Server {
public:
    static constexpr std::size_t MAX_HEAD_BYTES = 16 * 1024;
    // A body that is refused is still read up to here: a sender that is cut off in mid-write never sees the reason.
    static constexpr std::size_t MAX_DRAINED_BYTES = 4 * 1024 * 1024;
    // A request arrives in one go from a game; these leave room for a slow network.
    static constexpr std::chrono::seconds MAX_HEAD_TIME{3};
    static constexpr std::chrono::seconds MAX_BODY_TIME{5};

    // Each connection holds a worker while it is read, so one address must leave some of them to everyone else.
    static constexpr std::size_t WORKERS = 128;
    static constexpr int MOST_CONNECTIONS_PER_ADDRESS = WORKERS * 3 / 4;

private:
    bool process_and_close_socket(socket_t socket) override;
    bool Admit(const std::string& address);
    void Release(const std::string& address);

    std::mutex counting;
    std::map<std::string, int> connectionsByAddress;  // those being served
};

}  // namespace brisken::backend
