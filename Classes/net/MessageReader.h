// Reads the members of a server message. A member that is missing or of the wrong type reads as empty and
// spoils the whole message, so the code that reads one needs no checks of its own.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <rapidjson/fwd.h>

#include "model/Amount.h"

namespace baccarat {

class MessageReader {
public:
    using Visitor = std::function<void(const MessageReader&)>;

    static constexpr std::size_t kLongestText = 4096;
    static constexpr std::size_t kLongestName = 64;

    /// Runs `visit` on the JSON object `payload`. False, and logged under `name`, if the message is spoilt.
    static bool open(std::string_view name, std::string_view payload, const Visitor& visit);

    bool has(const char* key) const;

    /// Cut to `maxCharacters`, since most texts end up in a label.
    std::string text(const char* key, std::size_t maxCharacters = kLongestText) const;
    std::string name(const char* key) const { return text(key, kLongestName); }

    // Whole numbers. One beyond the type's range reads as the nearest within it.
    std::int64_t wideNumber(const char* key) const;
    int number(const char* key) const { return toAmount(wideNumber(key)); }
    Amount amount(const char* key) const { return toAmount(wideNumber(key)); }

    /// A number that travels as a string.
    int numberInText(const char* key) const;

    /// The first object of an array.
    MessageReader first(const char* key) const;

    /// Visits the objects of an array, leaving out those after the first `limit`.
    void each(const char* key, std::size_t limit, const Visitor& visit) const;

    template <class Item>
    std::vector<Item> list(const char* key, std::size_t limit, Item (*readItem)(const MessageReader&)) const {
        std::vector<Item> items;
        each(key, limit, [&](const MessageReader& item) { items.push_back(readItem(item)); });
        return items;
    }

    /// Spoils the message unless the value read from `key` is `sound`.
    void require(bool sound, const char* key) const;

private:
    MessageReader(const rapidjson::Value* object, const char*& badKey) : object_(object), badKey_(badKey) {}

    const rapidjson::Value* find(const char* key) const;
    const rapidjson::Value* findArray(const char* key) const;

    const rapidjson::Value* object_;
    const char*& badKey_;
};

/// The message that `payload` holds; nothing unless all of it is sound.
template <class Message, class... Context>
std::optional<Message> read(std::string_view payload, const Context&... context) {
    std::optional<Message> message;
    const auto visit = [&](const MessageReader& in) { message = Message::from(in, context...); };
    if (!MessageReader::open(Message::kName, payload, visit)) return std::nullopt;
    return message;
}

/// The number that a text starts with, after any blanks and a sign; 0 when it has none.
int leadingNumber(const std::string& text);

}  // namespace baccarat
