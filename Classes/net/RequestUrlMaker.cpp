/*
 * Grows two strings side by side: the URL to send, and a copy for the log with the values of
 * secret keys masked. The pairs all go through addPair, which writes to both, so the strings
 * differ only in those values. setUrl comes first, since it overwrites both, then setTag, then the
 * pairs.
 */
#include "net/RequestUrlMaker.h"

#include <algorithm>
#include <array>

#include "engine/base/Log.h"
#include "engine/base/UrlText.h"

namespace baccarat {
namespace {

/// A user id is all that it takes to log in, so it is as secret as a receipt.
constexpr std::array<std::string_view, 5> kSecretKeys{"userid", "myid", "token", "data", "sig"};

}  // namespace

RequestUrlMaker& RequestUrlMaker::setUrl(std::string_view baseUrl) {
    request_ = masked_ = baseUrl;
    return *this;
}

RequestUrlMaker& RequestUrlMaker::setTag(std::string_view tag) {
    tag_ = tag;
    request_ += '/' + tag_;
    masked_ += '/' + tag_;
    return *this;
}

RequestUrlMaker& RequestUrlMaker::addData(std::string_view key, std::string_view value) {
    return addPair(key, engine::percentEncode(value));
}

RequestUrlMaker& RequestUrlMaker::addData(std::string_view key, int value) {
    return addPair(key, std::to_string(value));
}

RequestUrlMaker& RequestUrlMaker::addEncodedData(std::string_view key, std::string_view value) {
    // The percent sign is left as it is, so %2B does not turn into %252B.
    return addPair(key, engine::percentEncode(value, std::string(engine::kUnreservedMarks) + '%'));
}

RequestUrlMaker& RequestUrlMaker::addPair(std::string_view key, std::string_view value) {
    const bool secret = std::ranges::count(kSecretKeys, key) > 0;
    request_ += fmt::format("{}{}={}", separator_, key, value);
    masked_ += fmt::format("{}{}={}", separator_, key, secret ? engine::log::kMasked : value);
    // Only the first pair follows a question mark.
    separator_ = '&';
    return *this;
}

}  // namespace baccarat
