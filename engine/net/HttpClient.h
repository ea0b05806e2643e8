// Sends GET requests and tells success from failure.
#pragma once

#include <functional>
#include <string>

#include "engine/base/Lifetime.h"
#include "engine/net/Transport.h"

namespace engine {

struct HttpResponse {
    bool succeeded = false;  ///< An answer came, with a status of 2xx.
    std::string body;
    std::string error;  ///< Why it failed, fit to show to a player.
};

class HttpClient {
public:
    explicit HttpClient(Transport& transport) : transport_(transport) {}

    /// `done` runs on the engine thread in a later frame, unless this client is gone by then.
    void get(const std::string& url, std::function<void(const HttpResponse&)> done);

private:
    Transport& transport_;
    Lifetime lifetime_;
};

}  // namespace engine
