#include "engine/net/HttpClient.h"

#include <fmt/core.h>

namespace engine {
namespace {

HttpResponse judge(const HttpResult& result) {
    if (result.status == 0) {
        return {.error = result.error.empty() ? "The server did not answer" : result.error};
    }
    if (result.status / 100 != 2) return {.error = fmt::format("The server answered HTTP {}", result.status)};
    return {.succeeded = true, .body = result.body};
}

}  // namespace

void HttpClient::get(const std::string& url, std::function<void(const HttpResponse&)> done) {
    transport_.get(
        url, lifetime_.guard([done = std::move(done)](const HttpResult& result) { done(judge(result)); }));
}

}  // namespace engine
