// One hand of baccarat, played out by the standard drawing rules.
#pragma once

#include <span>

#include "model/Cards.h"
#include "model/Records.h"

namespace baccarat::server {

inline constexpr int kMaxHandCards = 6;

struct Hand {
    HandCards cards;
    DataResult result;
};

/// Deals from the front of `next`; `cards.count()` tells how many were used.
Hand playHand(std::span<const CardId, kMaxHandCards> next);

}  // namespace baccarat::server
