/*
 * Passes each member on to one JSON object and returns the maker itself, so that calls can be
 * chained.
 */
#include "net/SocketDataMaker.h"

namespace baccarat {

SocketDataMaker& SocketDataMaker::addDataString(std::string_view key, std::string_view value) {
    data_.add(key, value);
    return *this;
}

SocketDataMaker& SocketDataMaker::addDataInt(std::string_view key, int value) {
    data_.add(key, value);
    return *this;
}

}  // namespace baccarat
