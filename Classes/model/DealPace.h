// How fast each phase of a deal runs: a table that joins a deal late skips the phases that are over.
#pragma once

#include "model/Enums.h"

namespace baccarat {

/// Every delay and motion of a phase is a multiple of that phase's step, which is 0 when it is skipped.
class DealPace {
public:
    static constexpr float kStep = 0.17f;

    constexpr explicit DealPace(int elapsedSeconds = 0) : elapsedSecond_(elapsedSeconds) {}

    constexpr float firstCards() const { return stepUntil(0); }
    constexpr float secondCardsOpening() const { return stepUntil(1); }
    constexpr float squeeze(BetSide side) const { return stepUntil(side == BetSide::Player ? 3 : 5); }

    /// The Banker's comes later when it has to wait for the Player's.
    constexpr float thirdCard(BetSide side, bool playerDraws) const {
        return stepUntil(side == BetSide::Banker && playerDraws ? 9 : 7);
    }

private:
    constexpr float stepUntil(int lastSecond) const { return elapsedSecond_ > lastSecond ? 0 : kStep; }

    int elapsedSecond_;
};

}  // namespace baccarat
