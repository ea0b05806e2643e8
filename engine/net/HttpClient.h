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

    /// As `get`, beside its requests: see `Transport::getInBackground`.
    void getInBackground(const std::string& url, std::function<void(const HttpResponse&)> done);

private:
    /// `done` with the result judged, unless this client is gone by then.
    std::function<void(const HttpResult&)> judged(std::function<void(const HttpResponse&)> done) const;

    Transport& transport_;
    Lifetime lifetime_;
};

}  // namespace engine
