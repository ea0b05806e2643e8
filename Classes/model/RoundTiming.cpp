#include "model/RoundTiming.h"

#include <algorithm>

#include "engine/base/Log.h"

namespace baccarat {

int elapsedSeconds(std::int64_t start, std::int64_t now) {
    constexpr std::int64_t kLongest = 100'000;
    std::int64_t elapsed = 0;
    if (__builtin_sub_overflow(now, start, &elapsed)) elapsed = now > start ? kLongest : -kLongest;
    return static_cast<int>(std::clamp(elapsed, -kLongest, kLongest));
}

std::optional<int> secondOfRound(GameType type, int elapsed) {
    switch (type) {
        case GameType::Classic: return elapsed;
        case GameType::Tournament:
            if (elapsed <= kFirstRoundSecond) return std::nullopt;
            // From 1 to 38: the second at which a round turns over still belongs to the old one.
            return (elapsed - kFirstRoundSecond - 1) % kRoundSeconds + 1;
    }
    engine::log::assertFailed("Bad game type!!!");
    return 0;
}

}  // namespace baccarat
