// How often a player may make the server speak to a whole table: a burst, and then a steady pace.
#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>
#include <map>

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

    /// Whether it is as it was when it was made.
    bool isFull(Duration now) const { return credit_ + std::max(Duration::zero(), now - last_) >= most_; }

private:
    Duration interval_;
    Duration most_;
    Duration credit_;
    Duration last_;
};

/// One allowance for each of many, such as players or addresses. One that has filled again is as good as new,
/// so those are forgotten whenever the number kept has doubled.
template <class Key>
class Allowances {
public:
    constexpr Allowances(int burst, Duration interval) : burst_(burst), interval_(interval) {}

    Allowance& of(const Key& key, Duration now) {
        if (allowances_.size() >= 2 * kept_) {
            std::erase_if(allowances_, [now](const auto& entry) { return entry.second.isFull(now); });
            kept_ = std::max(kFew, allowances_.size());
        }
        return allowances_.try_emplace(key, burst_, interval_, now).first->second;
    }

    std::size_t size() const { return allowances_.size(); }

private:
    static constexpr std::size_t kFew = 64;

    int burst_;
    Duration interval_;
    std::map<Key, Allowance, std::less<>> allowances_;
    std::size_t kept_ = kFew;
};

}  // namespace baccarat::server
