/*
 * Splits a URL with libcurl's parser into what a connection needs, and tells whether a host is
 * this machine by its text alone, without a lookup.
 */
#include "engine/net/Url.h"

#include <memory>

#include <arpa/inet.h>
#include <curl/curl.h>

namespace engine {
namespace {

std::string takeText(char* text) {
    const std::unique_ptr<char, decltype(&curl_free)> owner(text, curl_free);
    return text ? text : "";
}

std::string partOf(CURLU* url, CURLUPart part) {
    char* text = nullptr;
    curl_url_get(url, part, &text, CURLU_DEFAULT_PORT);
    return takeText(text);
}

}  // namespace

std::optional<Url> Url::parse(const std::string& text) {
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parts(curl_url(), curl_url_cleanup);
    if (curl_url_set(parts.get(), CURLUPART_URL, text.c_str(), CURLU_NON_SUPPORT_SCHEME) != CURLUE_OK) {
        return std::nullopt;
    }
    Url url{.host = partOf(parts.get(), CURLUPART_HOST),
            .port = partOf(parts.get(), CURLUPART_PORT),
            .target = partOf(parts.get(), CURLUPART_PATH)};
    if (url.host.starts_with('[')) url.host = url.host.substr(1, url.host.size() - 2);
    // The flag above lets schemes through that libcurl does not know, and for those it has no
    // default port to give.
    if (url.port.empty()) url.port = "80";
    if (const auto query = partOf(parts.get(), CURLUPART_QUERY); !query.empty()) url.target += '?' + query;
    return url;
}

bool Url::isLoopback() const {
    in_addr address{};
    // `inet_pton` takes only a full dotted address, so a host name that merely begins with `127.`
    // is no loopback.
    if (inet_pton(AF_INET, host.c_str(), &address) == 1) return host.starts_with("127.");
    return host == "localhost" || host == "::1";
}

}  // namespace engine
