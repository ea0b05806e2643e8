// Reads JSON that came from outside, where any text at all may arrive, and writes it.
#pragma once

#include <string>
#include <string_view>

#include <rapidjson/fwd.h>

namespace engine {

/// False for a text that is not one JSON value, or is nested deeper than any real document.
bool parseJson(std::string_view text, rapidjson::Document& document);

std::string toJson(const rapidjson::Value& value);

/// `text` as a JSON string.
std::string quoteJson(std::string_view text);

}  // namespace engine
