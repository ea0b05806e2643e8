// Takes URLs apart, and makes text safe to put into one.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

struct Url {
    std::string host;  ///< An IPv6 address comes without its brackets.
    std::string port;
    std::string target;  ///< The path with its query.

    static std::optional<Url> parse(const std::string& text);

    bool isLoopback() const;
};

/// Every byte other than a letter, a digit or one of "-._~" becomes "%" and two hexadecimal digits.
std::string escapeForUrl(std::string_view text);

}  // namespace engine
