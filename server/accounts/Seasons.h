// The four-week seasons over which trophies are counted.
#pragma once

#include <cstdint>

namespace baccarat::server {

inline constexpr std::int64_t kSeasonSeconds = std::int64_t{28} * 24 * 60 * 60;

constexpr std::int64_t seasonAt(std::int64_t unixSeconds) {
    return unixSeconds / kSeasonSeconds;
}

}  // namespace baccarat::server
