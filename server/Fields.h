// The named values that a client sent, in an event's argument or a request's query.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "model/Amount.h"

namespace baccarat::server {

class Fields {
public:
    /// The texts and whole numbers of a JSON object; nothing for anything but an object.
    static std::optional<Fields> fromJson(std::string_view json);

    /// The pairs of "a=1&b=2"; nothing when a percent-escape is broken.
    static std::optional<Fields> fromQuery(std::string_view query);

    /// Empty when absent.
    std::string_view text(std::string_view key) const;

    /// The protocol writes some numbers in quotes and some bare; either will do. Nothing when the value is
    /// absent, no whole number or beyond the range of an amount.
    std::optional<Amount> number(std::string_view key) const;

private:
    std::map<std::string, std::string, std::less<>> values_;
};

}  // namespace baccarat::server
