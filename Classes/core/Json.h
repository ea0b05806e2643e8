// Parsing of JSON that comes from outside and may be anything.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <rapidjson/document.h>

#include "engine/base/JsonText.h"

namespace baccarat {

/// Nothing unless the text is a JSON object. However deep it nests, it cannot exhaust the stack.
inline std::optional<rapidjson::Document> parseJsonObject(std::string_view text) {
    rapidjson::Document document;
    if (!engine::parseJson(text, document) || !document.IsObject()) return std::nullopt;
    return document;
}

/// `value` must be a string.
inline std::string jsonText(const rapidjson::Value& value) {
    return {value.GetString(), value.GetStringLength()};
}

}  // namespace baccarat
