// Builds the argument of one outgoing event: a flat JSON object with its members in the order added.
#pragma once

#include <string>
#include <string_view>

#include "engine/base/JsonObject.h"

namespace baccarat {

class SocketDataMaker {
public:
    SocketDataMaker& addDataString(std::string_view key, std::string_view value);
    SocketDataMaker& addDataInt(std::string_view key, int value);

    /// Empty until a member is added.
    std::string getDataString() const { return data_.empty() ? "" : data_.text(); }

private:
    engine::JsonObject data_;
};

}  // namespace baccarat
