#pragma once

#include <memory>
#include <string>

namespace httplib {
class Server;
}

namespace brisken::backend {

class Store;

// Serves a store as JSON over HTTP to clients that know the application key.
class Server {
public:
    Server(Store& store, std::string applicationKey);
    ~Server();

    // Port 0 takes any free one. Gives the port; throws std::runtime_error when it cannot be had.
    int Bind(const std::string& host, int port);
    // Serves until Stop; false when the listening socket failed instead.
    bool Run();
    // From any thread. Requests under way are answered first. False when Run is not serving yet.
    bool Stop();

private:
    Store& store;
    std::string applicationKey;
    std::unique_ptr<httplib::Server> http;
    int listener = -1;
};

}  // namespace brisken::backend
