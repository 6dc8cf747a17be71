#include "backend/BoundedHttpServer.h"

#include <algorithm>
#include <chrono>

namespace brisken::backend {
namespace {

using Clock = std::chrono::steady_clock;

// No game waits longer. The library's time-out applies to each read, so a trickle would hold a thread for ever.
constexpr auto MAX_READING_TIME = std::chrono::seconds(10);

class BoundedStream : public httplib::Stream {
public:
    explicit BoundedStream(httplib::Stream& inner) : inner(inner) {}

    std::size_t allowance = BoundedHttpServer::MAX_HEAD_BYTES;

    ssize_t read(char* bytes, std::size_t size) override {
        if (allowance == 0 || Clock::now() > deadline) return -1;
        const ssize_t received = inner.read(bytes, std::min(size, allowance));
        if (received > 0) allowance -= received;
        return received;
    }

    ssize_t write(const char* bytes, std::size_t size) override { return inner.write(bytes, size); }
    bool is_readable() const override { return inner.is_readable(); }
    bool is_writable() const override { return inner.is_writable(); }
    void get_remote_ip_and_port(std::string& ip, int& port) const override { inner.get_remote_ip_and_port(ip, port); }
    void get_local_ip_and_port(std::string& ip, int& port) const override { inner.get_local_ip_and_port(ip, port); }
    socket_t socket() const override { return inner.socket(); }

private:
    httplib::Stream& inner;
    const Clock::time_point deadline = Clock::now() + MAX_READING_TIME;
};

}  // namespace

bool BoundedHttpServer::process_and_close_socket(socket_t socket) {
    const auto serve = [this](httplib::Stream& connection) {
        BoundedStream stream(connection);
        const auto onHeadRead = [&](httplib::Request&) { stream.allowance = MAX_DRAINED_BYTES; };
        bool isClosed = false;
        return process_request(stream, true, isClosed, onHeadRead);
    };
    // Despite its name, this only makes a stream of any socket.
    const bool served = httplib::detail::process_client_socket(socket, read_timeout_sec_, read_timeout_usec_,
                                                               write_timeout_sec_, write_timeout_usec_, serve);
    shutdown(socket, SHUT_RDWR);
    close(socket);
    return served;
}

}  // namespace brisken::backend
