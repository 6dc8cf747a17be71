#pragma once

#include <httplib.h>

namespace brisken::backend {

// Serves one request for each connection, and stops reading one that is too long or too slow. The library on its own
// keeps header lines without limit, before any handler could ask for the key.
class BoundedHttpServer : public httplib::Server {
public:
    static constexpr std::size_t MAX_HEAD_BYTES = 16 * 1024;
    // A body that is refused is still read up to here: a sender that is cut off in mid-write never sees the reason.
    static constexpr std::size_t MAX_DRAINED_BYTES = 4 * 1024 * 1024;

private:
    bool process_and_close_socket(socket_t socket) override;
};

}  // namespace brisken::backend
