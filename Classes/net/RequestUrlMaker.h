// Builds the URL of one HTTP request, and a twin without its secrets for the log.
#pragma once

#include <string>
#include <string_view>

namespace baccarat {

class RequestUrlMaker {
public:
    RequestUrlMaker& setUrl(std::string_view baseUrl);

    /// Appends the endpoint's name.
    RequestUrlMaker& setTag(std::string_view tag);

    /// Percent-encodes whatever could break out of the pair.
    RequestUrlMaker& addData(std::string_view key, std::string_view value);
    RequestUrlMaker& addData(std::string_view key, int value);

    /// For a value that is percent-encoded already.
    RequestUrlMaker& addEncodedData(std::string_view key, std::string_view value);

    const std::string& getTag() const { return tag_; }
    const std::string& getRequestString() const { return request_; }
    const std::string& getMaskedString() const { return masked_; }

private:
    RequestUrlMaker& addPair(std::string_view key, std::string_view value);

    std::string tag_;
    std::string request_;
    std::string masked_;
    char separator_ = '?';
};

}  // namespace baccarat
