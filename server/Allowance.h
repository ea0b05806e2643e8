// How often a player may make the server speak to a whole table: a burst, and then a steady pace.
#pragma once

#include <algorithm>

#include "server/rooms/Timeline.h"

namespace baccarat::server {

class Allowance {
public:
    constexpr Allowance(int burst, Duration interval, Duration now)
        : interval_(interval), most_(timeToFill(burst, interval)), credit_(most_), last_(now) {}

    /// How long one that has been spent takes to fill again.
    static constexpr Duration timeToFill(int burst, Duration interval) { return burst * interval; }

    /// Whether the burst or the pace has one left at `now`.
    bool hasOne(Duration now) {
        credit_ = std::min(most_, credit_ + std::max(Duration::zero(), now - last_));
        last_ = std::max(last_, now);
        return credit_ >= interval_;
    }

    void spendOne() { credit_ -= interval_; }

private:
    Duration interval_;
    Duration most_;
    Duration credit_;
    Duration last_;
};

}  // namespace baccarat::server
