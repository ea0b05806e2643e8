#include "server/Fields.h"

#include <charconv>

#include <rapidjson/document.h>

#include "engine/base/JsonText.h"

namespace baccarat::server {
namespace {

template <class Number>
std::optional<Number> wholeNumber(std::string_view digits, int base) {
    Number number{};
    const char* end = digits.data() + digits.size();
    const auto [stop, error] = std::from_chars(digits.data(), end, number, base);
    if (error != std::errc() || stop != end) return std::nullopt;
    return number;
}

std::optional<std::string> percentDecoded(std::string_view text) {
    constexpr std::size_t kEscapeDigits = 2;
    std::string decoded;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            decoded += text[i];
            continue;
        }
        const auto digits = text.substr(i + 1, kEscapeDigits);
        const auto byte = wholeNumber<unsigned>(digits, 16);
        if (!byte || digits.size() != kEscapeDigits) return std::nullopt;
        decoded += static_cast<char>(*byte);
        i += kEscapeDigits;
    }
    return decoded;
}

/// Takes from `text` what stands before the first `separator`, and the separator with it.
std::string_view takeUntil(std::string_view& text, char separator) {
    const auto head = text.substr(0, text.find(separator));
    text.remove_prefix(std::min(head.size() + 1, text.size()));
    return head;
}

}  // namespace

std::optional<Fields> Fields::fromJson(std::string_view json) {
    rapidjson::Document document;
    if (!engine::parseJson(json, document) || !document.IsObject()) return std::nullopt;

    Fields fields;
    for (const auto& [name, value] : document.GetObject()) {
        const std::string key(name.GetString(), name.GetStringLength());
        if (value.IsString()) fields.values_[key].assign(value.GetString(), value.GetStringLength());
        if (value.IsInt64()) fields.values_[key] = std::to_string(value.GetInt64());
    }
    return fields;
}

std::optional<Fields> Fields::fromQuery(std::string_view query) {
    Fields fields;
    while (!query.empty()) {
        auto pair = takeUntil(query, '&');
        const std::string key(takeUntil(pair, '='));
        auto value = percentDecoded(pair);
        if (!value) return std::nullopt;
        fields.values_[key] = std::move(*value);
    }
    return fields;
}

std::string_view Fields::text(std::string_view key) const {
    const auto found = values_.find(key);
    return found == values_.end() ? std::string_view() : found->second;
}

std::optional<Amount> Fields::number(std::string_view key) const {
    const auto number = wholeNumber<Amount>(text(key), 10);
    if (!number || *number < -kMaxAmount) return std::nullopt;
    return number;
}

}  // namespace baccarat::server
