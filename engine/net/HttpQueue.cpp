/*
 * Runs GET requests in the order they were added, on one worker thread per queue. The adding
 * thread and the worker share the list of requests under a mutex. The worker takes one out,
 * carries it through a transfer of its own and posts the callback with the result to the engine
 * thread. A stop request, which the jthread makes when it is destroyed, interrupts both the wait
 * for work and a transfer under way.
 */
#include "engine/net/HttpQueue.h"

#include <curl/curl.h>

#include "engine/base/EngineThread.h"
#include "engine/net/Url.h"

namespace engine {
namespace {

/// One GET. It goes through libcurl's multi interface because only that can be interrupted at once.
class Transfer {
public:
    Transfer(const std::string& url, const SocketLimits& limits) : maxBodyBytes_(limits.maxMessageBytes) {
        curl_easy_setopt(easy_, CURLOPT_URL, url.c_str());
        curl_easy_setopt(easy_, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(easy_, CURLOPT_TIMEOUT_MS, static_cast<long>(limits.timeout.count()));
        curl_easy_setopt(easy_, CURLOPT_WRITEFUNCTION, &Transfer::append);
        // libcurl keeps this pointer, so a transfer must stay where it was built and is not
        // copyable.
        curl_easy_setopt(easy_, CURLOPT_WRITEDATA, this);
        // Keeps libcurl from using signals, which act on the whole process and not on this thread
        // alone.
        curl_easy_setopt(easy_, CURLOPT_NOSIGNAL, 1L);
        // Otherwise abandoning the transfer waits for a name lookup that hangs.
        curl_easy_setopt(easy_, CURLOPT_QUICK_EXIT, 1L);
        if (const auto parts = Url::parse(url); parts && parts->isLoopback()) {
            // An empty string turns off every proxy, one named in the environment included, so
            // loopback is reached directly.
            curl_easy_setopt(easy_, CURLOPT_PROXY, "");
        }
        curl_multi_add_handle(multi_, easy_);
    }

    ~Transfer() {
        curl_multi_remove_handle(multi_, easy_);
        curl_easy_cleanup(easy_);
        curl_multi_cleanup(multi_);
    }

    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;

    HttpResult run(const std::stop_token& stop) {
        const CURLcode outcome = waitForEnd(stop);
        if (outcome == CURLE_WRITE_ERROR) return {.error = "The server's answer is too long"};
        if (outcome != CURLE_OK) return {.error = curl_easy_strerror(outcome)};

        // A 404 gets here too: to libcurl an answer with any status is a success.
        long status = 0;
        curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &status);
        return {.status = static_cast<int>(status), .body = std::move(body_)};
    }

private:
    static std::size_t append(char* bytes, std::size_t, std::size_t count, void* self) {
        auto& transfer = *static_cast<Transfer*>(self);
        // Refusing a block makes libcurl end the transfer with CURLE_WRITE_ERROR, which `run`
        // reports as too long. A body of exactly the limit still passes.
        if (transfer.body_.size() + count > transfer.maxBodyBytes_) return CURL_WRITEFUNC_ERROR;
        transfer.body_.append(bytes, count);
        return count;
    }

    CURLcode waitForEnd(const std::stop_token& stop) {
        constexpr int kLongestWaitMs = 1000;
        // Called on the thread that requests the stop. It ends the poll below, which could
        // otherwise sleep on for up to a second.
        const std::stop_callback wake(stop, [this] { curl_multi_wakeup(multi_); });
        int running = 0;
        while (!stop.stop_requested() && curl_multi_perform(multi_, &running) == CURLM_OK && running > 0) {
            curl_multi_poll(multi_, nullptr, 0, kLongestWaitMs, nullptr);
        }
        int unread = 0;
        // There is a message only if the transfer ended by itself. After a stop or a failure of
        // the multi handle there is none.
        const CURLMsg* end = curl_multi_info_read(multi_, &unread);
        return end ? end->data.result : CURLE_ABORTED_BY_CALLBACK;
    }

    // Each transfer has its own connection: on a kept one that has died, libcurl would quietly send the
    // request again, and a request may be a purchase.
    CURLM* multi_ = curl_multi_init();
    CURL* easy_ = curl_easy_init();
    std::size_t maxBodyBytes_;
    std::string body_;
};

}  // namespace

HttpQueue::HttpQueue(const SocketLimits& limits) : limits_(limits) {
    // The static makes libcurl's global setup happen once for all queues, before the first worker
    // starts.
    [[maybe_unused]] static const CURLcode started = curl_global_init(CURL_GLOBAL_DEFAULT);
    worker_ = std::jthread([this](const std::stop_token& stop) { work(stop); });
}

void HttpQueue::add(std::string url, Done done) {
    const std::scoped_lock lock(mutex_);
    requests_.push_back({std::move(url), std::move(done)});
    added_.notify_one();
}

void HttpQueue::work(const std::stop_token& stop) {
    while (auto request = next(stop)) {
        HttpResult result = Transfer(request->url, limits_).run(stop);
        // A transfer cut short by the stop must not be reported as a failure.
        if (stop.stop_requested()) return;
        postToEngineThread([done = std::move(request->done), result = std::move(result)] { done(result); });
    }
}

std::optional<HttpQueue::Request> HttpQueue::next(const std::stop_token& stop) {
    std::unique_lock lock(mutex_);
    // If a stop comes while requests wait, this is still true and hands one out. Its transfer sees
    // the stop before doing any work, and `work` returns.
    if (!added_.wait(lock, stop, [this] { return !requests_.empty(); })) return std::nullopt;
    Request request = std::move(requests_.front());
    requests_.pop_front();
    return request;
}

}  // namespace engine
