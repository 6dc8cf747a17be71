/*
 * Puts a Store behind two HTTP POST routes. A request first passes the route check, then its body
 * is read under a limit and the application key compared; only then is the body decoded and handed
 * to Store::Find or Store::Save. Refusals thrown on the way become replies in Answer, and Send
 * encodes them like any other reply. Bind has to come before Run, and the store must outlive the
 * server.
 */
#include "backend/Server.h"

#include <fmt/core.h>

#include "backend/BoundedHttpServer.h"
#include "backend/Secrets.h"
#include "backend/Store.h"
#include "backend/Wire.h"

namespace brisken::backend {
namespace {

using Handled = httplib::Server::HandlerResponse;

constexpr std::size_t MAX_BODY_BYTES = 64 * 1024;

void Send(httplib::Response& response, const Reply& reply) {
    if (reply.status == Status::Failed) fmt::print(stderr, "brisken-backend: {}\n", reply.reason);
    response.status = static_cast<int>(reply.status);
    response.set_content(wire::Encode(reply), wire::CONTENT_TYPE);
}

// Counted here because the library's own limit misses chunked and compressed bodies.
std::string ReadBody(const httplib::Request& request, const httplib::ContentReader& reader) {
    if (request.is_multipart_form_data()) throw Refusal(Status::Malformed, "expected JSON");
    std::string body;
    std::size_t received = 0;
    // Past the limit, bytes are counted but no longer kept. Reading goes on up to
    // MAX_DRAINED_BYTES so that a somewhat oversized request can still be taken in and answered;
    // beyond that, false stops the reader.
    const bool whole = reader([&](const char* data, std::size_t size) {
        received += size;
        if (received <= MAX_BODY_BYTES) body.append(data, size);
        return received <= BoundedHttpServer::MAX_DRAINED_BYTES;
    });
    // Stopping the reader also makes `whole` false, so the size is tested first; otherwise a huge
    // body would be reported as incomplete.
    if (received > MAX_BODY_BYTES) throw Refusal(Status::TooLarge, "the request is too large");
    if (!whole) throw Refusal(Status::Malformed, "the request is incomplete");
    return body;
}

// Runs before the body is read, which the library would otherwise keep whole, however large.
Handled RefuseUnknownRoute(const httplib::Request& request, httplib::Response& response) {
    if (request.method == "POST" && (request.path == wire::FIND_PATH || request.path == wire::SAVE_PATH)) {
        return Handled::Unhandled;
    }
    Send(response, {Status::NotFound, fmt::format("POST to {} or {}", wire::FIND_PATH, wire::SAVE_PATH)});
    return Handled::Handled;
}

// The library calls this for error responses, including those that Send has already filled. Only
// an empty body, left by the library itself, gets a reason here.
void GiveReason(const httplib::Request&, httplib::Response& response) {
    if (response.body.empty()) Send(response, {static_cast<Status>(response.status), "unreadable HTTP request"});
}

}  // namespace

Server::Server(Store& recordStore, std::string key)
    : store(recordStore), applicationKey(std::move(key)), http(std::make_unique<BoundedHttpServer>()) {
    if (applicationKey.empty()) throw std::runtime_error("the application key is empty");

    const auto serve = [this](const httplib::Request& request, httplib::Response& response,
                              const httplib::ContentReader& reader) {
        const auto handle = [&] {
            const std::string body = ReadBody(request, reader);
            if (!SameSecret(request.get_header_value(wire::KEY_HEADER), applicationKey)) {
                throw Refusal(Status::Unauthorised, "wrong application key");
            }
            if (request.path == wire::FIND_PATH) return store.Find(wire::DecodeQuery(body));
            return store.Save(wire::DecodeChange(body), request.get_header_value(wire::INSTALLATION_HEADER));
        };
        Send(response, Answer(handle));
    };
    http->Post(wire::FIND_PATH, serve);
    http->Post(wire::SAVE_PATH, serve);
    http->set_pre_routing_handler(RefuseUnknownRoute);
    http->set_error_handler(httplib::Server::Handler(GiveReason));

    http->new_task_queue = [] { return new httplib::ThreadPool(BoundedHttpServer::WORKERS); };
    http->set_tcp_nodelay(true);
    // The library's default, SO_REUSEPORT, would let a second server share the port unnoticed.
    http->set_socket_options([this](int socket) {
        const int on = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        // Kept so that Bind can call listen on the same socket again with a longer queue.
        listener = socket;
    });
}

// Defined here because unique_ptr needs the complete httplib::Server to delete it, and the header
// only declares that class.
Server::~Server() = default;

int Server::Bind(const std::string& host, int port) {
    // Port 0 gives the port that the system picked; a fixed port gives itself, or -1 when binding
    // fails.
    const int bound = port == 0 ? http->bind_to_any_port(host) : http->bind_to_port(host, port) ? port : -1;
    if (bound < 0) throw std::runtime_error(fmt::format("cannot listen on {} port {}", host, port));
    // The library queues only five connections; a sixth player arriving at once would wait a second.
    listen(listener, SOMAXCONN);
    return bound;
}

bool Server::Run() {
    return http->listen_after_bind();
}

bool Server::Stop() {
    // Before Run is serving there is nothing to stop, so false tells the caller to try again
    // later.
    if (!http->is_running()) return false;
    http->stop();
    return true;
}

}  // namespace brisken::backend
