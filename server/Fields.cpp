/*
 * Gathers what a client sent, as JSON or as a query string, into one map of texts that the getters
 * read. Whole numbers are kept as text too, so number() parses at each call and a quoted 5 equals
 * a bare one. Of a repeated key, the last value stays.
 */
#include "server/Fields.h"

#include <charconv>

#include <rapidjson/document.h>

#include "engine/base/JsonText.h"
#include "engine/base/UrlText.h"

namespace baccarat::server {

std::optional<Fields> Fields::fromJson(std::string_view json) {
    rapidjson::Document document;
    if (!engine::parseJsonObject(json, document)) return std::nullopt;

    Fields fields;
    for (const auto& [name, value] : document.GetObject()) {
        // Other kinds, such as true, 1.5 or a nested object, are left out without failing the
        // rest.
        if (value.IsString() || value.IsInt64()) fields.values_[engine::textOf(name)] = engine::textOf(value);
    }
    return fields;
}

std::optional<Fields> Fields::fromQuery(std::string_view query) {
    if (engine::hasBrokenEscape(query)) return std::nullopt;
    Fields fields;
    while (!query.empty()) {
        auto pair = engine::takeUntil(query, '&');
        const std::string key(engine::takeUntil(pair, '='));
        // Only the value is decoded; the key is kept as sent.
        fields.values_[key] = engine::percentDecode(pair);
    }
    return fields;
}

std::string_view Fields::text(std::string_view key) const {
    const auto found = values_.find(key);
    return found == values_.end() ? std::string_view() : found->second;
}

std::optional<Amount> Fields::number(std::string_view key) const {
    const auto digits = text(key);
    Amount number = 0;
    const auto [stop, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    // "12a" stops early at the "a", and an empty text is an error.
    if (error != std::errc() || stop != digits.data() + digits.size() || number < -kMaxAmount) {
        return std::nullopt;
    }
    return number;
}

}  // namespace baccarat::server
