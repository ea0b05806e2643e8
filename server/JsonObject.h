// Builds the text of a JSON object, member by member.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace baccarat::server {

class JsonObject {
public:
    JsonObject& add(std::string_view key, std::string_view text);
    JsonObject& add(std::string_view key, std::int64_t number);
    JsonObject& add(std::string_view key, const std::vector<JsonObject>& objects);

    std::string text() const;

private:
    JsonObject& addMember(std::string_view key, std::string_view json);

    std::string members_;
};

using JsonArray = std::vector<JsonObject>;

/// The start of an answer that grants a request, and of one that refuses it.
JsonObject accepted();
JsonObject refused();

}  // namespace baccarat::server
