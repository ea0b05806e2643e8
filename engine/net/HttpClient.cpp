/*
 * Wraps a transport's GETs so that callers get a verdict instead of a raw status. Both ways of
 * sending pass their callback through the same wrapper, which judges the result just before the
 * callback runs.
 */
#include "engine/net/HttpClient.h"

#include <fmt/core.h>

namespace engine {
namespace {

HttpResponse judge(const HttpResult& result) {
    if (result.status == 0) {
        return {.error = result.error.empty() ? "The server did not answer" : result.error};
    }
    // Integer division: 204 gives 2 and passes, while 301 gives 3 and becomes an error.
    if (result.status / 100 != 2) return {.error = fmt::format("The server answered HTTP {}", result.status)};
    return {.succeeded = true, .body = result.body};
}

}  // namespace

void HttpClient::get(const std::string& url, std::function<void(const HttpResponse&)> done) {
    transport_.get(url, judged(std::move(done)));
}

void HttpClient::getInBackground(const std::string& url, std::function<void(const HttpResponse&)> done) {
    transport_.getInBackground(url, judged(std::move(done)));
}

std::function<void(const HttpResult&)> HttpClient::judged(
    std::function<void(const HttpResponse&)> done) const {
    return lifetime_.guard([done = std::move(done)](const HttpResult& result) { done(judge(result)); });
}

}  // namespace engine
