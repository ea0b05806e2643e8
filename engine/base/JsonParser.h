// Parses JSON that came from outside, where any text at all may arrive.
#pragma once

#include <string_view>

#include <rapidjson/fwd.h>

namespace engine {

/// False for a text that is not one JSON value, or is nested deeper than any real document.
bool parseJson(std::string_view text, rapidjson::Document& document);

}  // namespace engine
