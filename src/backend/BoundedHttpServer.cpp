/*
 * Takes each socket over from the library: counts it against its address, serves one request
 * through a stream with its own limits, then closes it. The stream starts with the time and byte
 * allowance of a request's head and changes to the body's once the library has read the head.
 * Workers serve connections side by side, so the counts per address sit behind a mutex.
 */
#include "backend/BoundedHttpServer.h"

#include <arpa/inet.h>
#include <poll.h>

#include <algorithm>
#include <array>
#include <cstring>

namespace brisken::backend {
namespace {

using Clock = std::chrono::steady_clock;

// Reads the socket itself, so that no wait outlasts the deadline of the part being read: the library's own reads
// each wait their full time-out, however little of it is left. Writes go through the library.
class BoundedStream : public httplib::Stream {
public:
    explicit BoundedStream(httplib::Stream& inner) : inner(inner) {}

    // Bytes already in the buffer stay there and count against the new allowance. If one receive
    // brought 4096 bytes and the head took 300, the other 3796 are read without a wait.
    void StartBody() {
        allowance = BoundedHttpServer::MAX_DRAINED_BYTES;
        deadline = Clock::now() + BoundedHttpServer::MAX_BODY_TIME;
    }

    ssize_t read(char* bytes, std::size_t size) override {
        // Fails alike on a used-up allowance, a passed deadline, a closed connection and a socket
        // error. The buffer is refilled only once it is empty, so a read may return less than was
        // asked for.
        if (allowance == 0 || (start == end && !Fill())) return -1;
        const std::size_t given = std::min({size, allowance, end - start});
        std::memcpy(bytes, buffer.data() + start, given);
        start += given;
        allowance -= given;
        return static_cast<ssize_t>(given);
    }

    ssize_t write(const char* bytes, std::size_t size) override { return inner.write(bytes, size); }
    bool is_readable() const override { return start < end || Wait(); }
    bool is_writable() const override { return inner.is_writable(); }
    void get_remote_ip_and_port(std::string& ip, int& port) const override { inner.get_remote_ip_and_port(ip, port); }
    void get_local_ip_and_port(std::string& ip, int& port) const override { inner.get_local_ip_and_port(ip, port); }
    socket_t socket() const override { return inner.socket(); }

private:
    bool Wait() const {
        // Rounded up, so that a remaining 0.4 ms becomes a wait of 1 ms, not 0. Only a positive
        // time reaches poll, which would take a negative one as no limit at all.
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
        pollfd waiting{.fd = inner.socket(), .events = POLLIN, .revents = 0};
        return left > 0 && poll(&waiting, 1, static_cast<int>(left)) > 0;
    }

    bool Fill() {
        if (!Wait()) return false;
        const ssize_t received = recv(inner.socket(), buffer.data(), buffer.size(), 0);
        if (received <= 0) return false;
        start = 0;
        end = static_cast<std::size_t>(received);
        return true;
    }

    httplib::Stream& inner;
    std::size_t allowance = BoundedHttpServer::MAX_HEAD_BYTES;
    Clock::time_point deadline = Clock::now() + BoundedHttpServer::MAX_HEAD_TIME;
    // The library reads the head a byte at a time.
    std::array<char, 4096> buffer{};
    std::size_t start = 0;
    std::size_t end = 0;
};

std::string PeerAddress(socket_t socket) {
    sockaddr_storage peer{};
    socklen_t length = sizeof peer;
    if (getpeername(socket, reinterpret_cast<sockaddr*>(&peer), &length) != 0) return {};
    std::array<char, INET6_ADDRSTRLEN> text{};
    if (peer.ss_family == AF_INET6) {
        sockaddr_in6 six{};
        std::memcpy(&six, &peer, sizeof six);
        return inet_ntop(AF_INET6, &six.sin6_addr, text.data(), text.size()) ? text.data() : "";
    }
    sockaddr_in four{};
    std::memcpy(&four, &peer, sizeof four);
    return inet_ntop(AF_INET, &four.sin_addr, text.data(), text.size()) ? text.data() : "";
}

}  // namespace

bool BoundedHttpServer::process_and_close_socket(socket_t socket) {
    const auto serve = [this](httplib::Stream& connection) {
        BoundedStream stream(connection);
        const auto onHeadRead = [&](httplib::Request&) { stream.StartBody(); };
        bool isClosed = false;
        return process_request(stream, true, isClosed, onHeadRead);
    };
    // Looked up once, so that Release lowers the same count that Admit raised, even if the peer
    // has gone by then.
    const std::string address = PeerAddress(socket);
    bool served = false;
    if (Admit(address)) {
        // Despite its name, this only makes a stream of any socket.
        served = httplib::detail::process_client_socket(socket, read_timeout_sec_, read_timeout_usec_,
                                                        write_timeout_sec_, write_timeout_usec_, serve);
        Release(address);
    }
    // Reached by a refused connection too, which is closed without a reply.
    shutdown(socket, SHUT_RDWR);
    close(socket);
    return served;
}

bool BoundedHttpServer::Admit(const std::string& address) {
    const std::scoped_lock lock(counting);
    // A new address starts at 0. With 128 workers the limit is 96, which leaves 32 for others.
    int& connections = connectionsByAddress[address];
    if (connections == MOST_CONNECTIONS_PER_ADDRESS) return false;
    ++connections;
    return true;
}

void BoundedHttpServer::Release(const std::string& address) {
    const std::scoped_lock lock(counting);
    // Dropping the entry at 0 keeps the map to addresses with a connection being served.
    if (--connectionsByAddress[address] == 0) connectionsByAddress.erase(address);
}

}  // namespace brisken::backend
