#pragma once

#include <memory>

#include "platform/backend/BackendTransport.h"

namespace httplib {
class Client;
}

namespace brisken {

// A shared store behind brisken-backend. An https server's certificate must be one that the system trusts.
class HttpTransport : public BackendTransport {
public:
    // Throws std::runtime_error, in words for the player, for an unusable URL or a missing key.
    HttpTransport(const std::string& url, std::string applicationKey, float timeoutSeconds);
    ~HttpTransport() override;

    backend::Reply Find(const backend::Query& query) override;
    backend::Reply Save(const backend::Change& change, const std::string& installationSecret) override;
    void Abort() override;

private:
    backend::Reply Post(const char* route, std::string body, const std::string& installationSecret);

    std::unique_ptr<httplib::Client> http;
    std::string basePath;  // for a server that a proxy shows below some path
    std::string applicationKey;
    float timeoutSeconds;
};

}  // namespace brisken
