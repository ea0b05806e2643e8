// Reads JSON that came from outside, where any text at all may arrive, and writes it.
#pragma once

#include <string>
#include <string_view>

#include <rapidjson/fwd.h>

namespace engine {

/// False for a text that is not one JSON value, or is nested deeper than any real document.
bool parseJson(std::string_view text, rapidjson::Document& document);

/// As `parseJson`, and false for anything but an object.
bool parseJsonObject(std::string_view text, rapidjson::Document& document);

/// Null unless `object` is an object with such a member.
const rapidjson::Value* memberOf(const rapidjson::Value& object, const char* name);

/// A string's content, or any other value as JSON.
std::string textOf(const rapidjson::Value& value);

std::string toJson(const rapidjson::Value& value);

/// `text` as a JSON string.
std::string quoteJson(std::string_view text);

}  // namespace engine
