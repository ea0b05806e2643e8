#include "net/SocketDataMaker.h"

#include <fmt/core.h>

#include "engine/base/JsonText.h"

namespace baccarat {

SocketDataMaker& SocketDataMaker::addDataString(std::string_view key, std::string_view value) {
    return addMember(key, engine::quoteJson(value));
}

SocketDataMaker& SocketDataMaker::addDataInt(std::string_view key, int value) {
    return addMember(key, std::to_string(value));
}

SocketDataMaker& SocketDataMaker::addMember(std::string_view key, std::string_view json) {
    members_ += fmt::format("{}{}:{}", members_.empty() ? "" : ",", engine::quoteJson(key), json);
    return *this;
}

}  // namespace baccarat
