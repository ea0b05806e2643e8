// Chips, gold, trophies and items, and sums of them that stop at the limits instead of overflowing.
#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace baccarat {

using Amount = std::int32_t;

inline constexpr Amount kMaxAmount = std::numeric_limits<Amount>::max();

/// The nearest amount. The range is symmetric, so the result can always be negated.
constexpr Amount toAmount(std::int64_t value) {
    return static_cast<Amount>(std::clamp<std::int64_t>(value, -kMaxAmount, kMaxAmount));
}

constexpr Amount addAmounts(Amount a, Amount b) {
    return toAmount(std::int64_t{a} + b);
}

constexpr Amount subtractAmounts(Amount a, Amount b) {
    return toAmount(std::int64_t{a} - b);
}

}  // namespace baccarat
