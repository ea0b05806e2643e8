// The four-week seasons over which trophies are counted.
#pragma once

#include <cstdint>

#include "model/Seconds.h"

namespace baccarat::server {

inline constexpr std::int64_t kSeasonSeconds = std::int64_t{28} * kSecondsPerDay;

constexpr std::int64_t seasonAt(std::int64_t unixSeconds) {
    return unixSeconds / kSeasonSeconds;
}

}  // namespace baccarat::server
