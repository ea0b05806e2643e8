/*
 * Parses a payload and hands a visitor typed access to its members. Readers for nested objects
 * share one reference to the bad key held in `open`, so a failure at any depth is seen there once
 * the visitor returns. They point into the parsed document and must not be kept beyond the visit.
 */
#include "net/MessageReader.h"

#include <cmath>
#include <cstdlib>

#include <rapidjson/document.h>

#include "engine/base/JsonText.h"
#include "engine/base/Log.h"
#include "engine/base/Utf8.h"

namespace baccarat {

bool MessageReader::open(std::string_view name, std::string_view payload, const Visitor& visit) {
    rapidjson::Document document;
    if (!engine::parseJsonObject(payload, document)) {
        engine::log::warning("Dropped \"{}\": not a JSON object", name);
        return false;
    }
    const char* badKey = nullptr;
    // The visitor has run to its end even when the message turns out spoilt, so what it built must
    // be dropped on false, as `read` does.
    visit(MessageReader(&document, badKey));
    if (badKey) engine::log::warning("Dropped \"{}\": \"{}\" is missing or wrong", name, badKey);
    return !badKey;
}

bool MessageReader::has(const char* key) const {
    return find(key) != nullptr;
}

std::string MessageReader::text(const char* key, std::size_t maxCharacters) const {
    const auto* value = find(key);
    if (value && value->IsString()) {
        return std::string(engine::utf8::prefix(engine::textOf(*value), maxCharacters));
    }
    require(false, key);
    return {};
}

std::int64_t MessageReader::wideNumber(const char* key) const {
    const auto* value = find(key);
    if (value && value->IsInt64()) return value->GetInt64();
    if (value && value->IsNumber() && std::trunc(value->GetDouble()) == value->GetDouble()) {
        // Just below 2^63, about 9.22e18, so the cast cannot overflow. Whole doubles pass, 5.0 as
        // 5, while 2.5 spoils the message.
        constexpr double kWidest = 9e18;
        return static_cast<std::int64_t>(std::clamp(value->GetDouble(), -kWidest, kWidest));
    }
    require(false, key);
    return 0;
}

int MessageReader::numberInText(const char* key) const {
    return leadingNumber(text(key));
}

MessageReader MessageReader::first(const char* key) const {
    const auto* array = findArray(key);
    const bool found = array && !array->Empty();
    require(found, key);
    // On failure the reader holds no object; `find` then returns null for each key.
    return {found ? array->Begin() : nullptr, badKey_};
}

void MessageReader::each(const char* key, std::size_t limit, const Visitor& visit) const {
    const auto* array = findArray(key);
    if (!array) return;
    if (array->Size() > limit) engine::log::warning("Kept {} of {} \"{}\"", limit, array->Size(), key);
    for (rapidjson::SizeType i = 0; i < array->Size() && i < limit; ++i) visit({&(*array)[i], badKey_});
}

void MessageReader::require(bool sound, const char* key) const {
    // Keeps the first failure only. The pointer is stored, not the text, so `key` must last until
    // `open` has logged it.
    if (!sound && !badKey_) badKey_ = key;
}

const rapidjson::Value* MessageReader::find(const char* key) const {
    return object_ ? engine::memberOf(*object_, key) : nullptr;
}

const rapidjson::Value* MessageReader::findArray(const char* key) const {
    const auto* value = find(key);
    const bool found = value && value->IsArray();
    require(found, key);
    return found ? value : nullptr;
}

int leadingNumber(const std::string& text) {
    // `strtoll` stops at the first non-digit, so "12a" gives 12, and it saturates on overflow
    // before `toAmount` narrows the value.
    return toAmount(std::strtoll(text.c_str(), nullptr, 10));
}

}  // namespace baccarat
