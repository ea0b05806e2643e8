// Takes URLs apart.
#pragma once

#include <optional>
#include <string>

namespace engine {

struct Url {
    std::string host;  ///< An IPv6 address comes without its brackets.
    std::string port;
    std::string target;  ///< The path with its query.

    static std::optional<Url> parse(const std::string& text);

    bool isLoopback() const;
};

}  // namespace engine
