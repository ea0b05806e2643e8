/*
 * Keeps the members as finished JSON text, joined by commas, and adds the braces only when the
 * text is asked for. Each `add` encodes its value and leaves the key and the comma to `addMember`,
 * which does not look for a key already there.
 */
#include "engine/base/JsonObject.h"

#include "engine/base/JsonText.h"

namespace engine {

JsonObject& JsonObject::add(std::string_view key, std::string_view text) {
    return addMember(key, quoteJson(text));
}

JsonObject& JsonObject::add(std::string_view key, std::int64_t number) {
    return addMember(key, std::to_string(number));
}

JsonObject& JsonObject::add(std::string_view key, const std::vector<JsonObject>& objects) {
    std::string array = "[";
    for (const JsonObject& object : objects) {
        // Told by address, so only the first object goes without a comma.
        if (&object != &objects.front()) array += ',';
        array += object.text();
    }
    return addMember(key, array + ']');
}

std::string JsonObject::text() const {
    return '{' + members_ + '}';
}

JsonObject& JsonObject::addMember(std::string_view key, std::string_view json) {
    if (!members_.empty()) members_ += ',';
    members_.append(quoteJson(key)).append(":").append(json);
    return *this;
}

}  // namespace engine
