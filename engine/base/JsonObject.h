// Builds the text of a JSON object, member by member and without blanks.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class JsonObject {
public:
    JsonObject& add(std::string_view key, std::string_view text);
    JsonObject& add(std::string_view key, std::int64_t number);
    JsonObject& add(std::string_view key, const std::vector<JsonObject>& objects);

    bool empty() const { return members_.empty(); }
    std::string text() const;

private:
    JsonObject& addMember(std::string_view key, std::string_view json);

    std::string members_;
};

using JsonArray = std::vector<JsonObject>;

}  // namespace engine
