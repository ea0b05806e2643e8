// Works HTTP requests one after another on a thread of its own, with libcurl.
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <stop_token>
#include <string>
#include <thread>

#include "engine/net/SocketTransport.h"

namespace engine {

/// Destroying it abandons the request under way and those that wait.
class HttpQueue {
public:
    using Done = std::function<void(const HttpResult&)>;

    explicit HttpQueue(const SocketLimits& limits);

    /// `done` is posted to the engine thread.
    void add(std::string url, Done done);

private:
    struct Request {
        std::string url;
        Done done;
    };

    void work(const std::stop_token& stop);
    std::optional<Request> next(const std::stop_token& stop);

    SocketLimits limits_;
    std::mutex mutex_;
    std::condition_variable_any added_;
    std::deque<Request> requests_;
    std::jthread worker_;  // Last, so that it has ended before the rest goes.
};

}  // namespace engine
