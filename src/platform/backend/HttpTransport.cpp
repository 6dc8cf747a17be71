/*
 * Sends finds and saves to a shared server as blocking POST requests. The constructor checks the
 * URL and key and sets up one client, which the later requests share; Find and Save encode their
 * input and leave the rest to Post. A request that gets no complete answer comes back as an
 * Unreachable reply.
 */
#include "platform/backend/HttpTransport.h"

#include <fmt/core.h>
#include <httplib.h>

#include <chrono>
#include <csignal>
#include <regex>

#include "backend/Wire.h"

namespace brisken {
namespace {

namespace wire = backend::wire;
using Clock = std::chrono::steady_clock;

constexpr std::size_t MAX_ANSWER_BYTES = 8 * 1024 * 1024;
constexpr int HIGHEST_PORT = 65535;

std::chrono::milliseconds ToDuration(float seconds) {
    return std::chrono::milliseconds(static_cast<int>(seconds * 1000));
}

}  // namespace

HttpTransport::HttpTransport(const std::string& url, std::string key, float timeoutSeconds)
    : applicationKey(std::move(key)), timeoutSeconds(timeoutSeconds) {
    // Group 1 is scheme, host and port, group 2 the port digits and group 3 the path without its
    // last slash: a URL ending in :8080/game/ gives port 8080 and path /game. At most five digits
    // match, so stoi cannot overflow, and 99999 is left for the port check to refuse.
    const std::regex form(R"((https?://(?:[\w.-]+|\[[\d:]+\])(?::(\d{1,5}))?)((?:/[\w.~-]+)*)/?)");
    std::smatch parts;
    if (!std::regex_match(url, parts, form) || (parts[2].matched && std::stoi(parts[2]) > HIGHEST_PORT)) {
        throw std::runtime_error("the backend URL must look like http://HOST:PORT or https://HOST");
    }
    // Reads the member, since the parameter has already been moved from.
    if (applicationKey.empty()) {
        throw std::runtime_error("a shared backend needs its application key: set BRISKEN_APP_KEY");
    }
    basePath = parts[3];

    // Writing to a connection that the server has dropped must fail the request, not end the game.
    std::signal(SIGPIPE, SIG_IGN);
    http = std::make_unique<httplib::Client>(parts[1].str());
    http->set_tcp_nodelay(true);
    http->set_connection_timeout(ToDuration(timeoutSeconds));
    http->set_read_timeout(ToDuration(timeoutSeconds));
    http->set_write_timeout(ToDuration(timeoutSeconds));
}

// Defined here because the header only declares httplib::Client, and unique_ptr needs the whole
// type to delete it.
HttpTransport::~HttpTransport() = default;

backend::Reply HttpTransport::Find(const backend::Query& query) {
    return Post(wire::FIND_PATH, wire::Encode(query), {});
}

backend::Reply HttpTransport::Save(const backend::Change& change, const std::string& installationSecret) {
    return Post(wire::SAVE_PATH, wire::Encode(change), installationSecret);
}

void HttpTransport::Abort() {
    http->stop();
}

backend::Reply HttpTransport::Post(const char* route, std::string body, const std::string& installationSecret) {
    httplib::Request request;
    request.method = "POST";
    request.path = basePath + route;
    request.body = std::move(body);
    request.set_header("Content-Type", wire::CONTENT_TYPE);
    request.set_header(wire::KEY_HEADER, applicationKey);
    if (!installationSecret.empty()) request.set_header(wire::INSTALLATION_HEADER, installationSecret);

    // The library's time-outs apply to each read, so a trickling answer would never meet them.
    std::string answer;
    // Counted from before the connection is made, so connecting uses up part of the same time.
    const auto deadline = Clock::now() + ToDuration(timeoutSeconds);
    request.content_receiver = [&](const char* data, std::size_t size, uint64_t, uint64_t) {
        answer.append(data, size);
        // Giving false ends the transfer, and send then has no result to return. The deadline is
        // looked at only when data comes in; a silent server is left to the read time-out.
        return answer.size() <= MAX_ANSWER_BYTES && Clock::now() < deadline;
    };

    const httplib::Result result = http->send(request);
    if (!result) {
        return {backend::Status::Unreachable, fmt::format("no answer ({})", httplib::to_string(result.error()))};
    }
    return wire::DecodeReply(result->status, answer);
}

}  // namespace brisken
