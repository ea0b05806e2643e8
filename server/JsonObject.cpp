/*
 * Keeps an object as its bare members, already written as JSON with commas between them, and puts
 * the braces on only in text(). Each add() turns its value into JSON and hands it to addMember(),
 * which returns the object so that calls chain.
 */
#include "server/JsonObject.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

namespace baccarat::server {
namespace {

std::string jsonString(std::string_view text) {
    rapidjson::StringBuffer buffer;
    rapidjson::Writer writer(buffer);
    // An empty view may hold a null pointer, hence the literal.
    writer.String(text.empty() ? "" : text.data(), static_cast<rapidjson::SizeType>(text.size()));
    return {buffer.GetString(), buffer.GetSize()};
}

}  // namespace

JsonObject& JsonObject::add(std::string_view key, std::string_view text) {
    return addMember(key, jsonString(text));
}

JsonObject& JsonObject::add(std::string_view key, std::int64_t number) {
    return addMember(key, std::to_string(number));
}

JsonObject& JsonObject::add(std::string_view key, const std::vector<JsonObject>& objects) {
    std::string array = "[";
    for (const JsonObject& object : objects) {
        // Addresses are compared, so equal objects still get their comma.
        if (&object != &objects.front()) array += ',';
        array += object.text();
    }
    return addMember(key, array + ']');
}

std::string JsonObject::text() const {
    return '{' + members_ + '}';
}

// Only the key is escaped here; `json` goes in as it stands and must be valid already.
JsonObject& JsonObject::addMember(std::string_view key, std::string_view json) {
    if (!members_.empty()) members_ += ',';
    members_.append(jsonString(key)).append(":").append(json);
    return *this;
}

JsonObject accepted() {
    return JsonObject().add("result", "ok");
}

JsonObject refused() {
    return JsonObject().add("result", "error");
}

}  // namespace baccarat::server
