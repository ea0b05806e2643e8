// The server's random source. One seed gives one sequence, on every platform.
#pragma once

#include <cstdint>
#include <iterator>
#include <random>

namespace baccarat::server {

class Dice {
public:
    explicit Dice(std::uint64_t seed) : engine_(seed) {}

    /// From `low` to `high`, both included.
    int between(int low, int high) {
        return low + static_cast<int>(engine_() % static_cast<std::uint64_t>(high - low + 1));
    }

    bool chance(int percent) { return between(1, 100) <= percent; }

    /// One element of a list that is not empty.
    template <class List>
    const auto& pick(const List& list) {
        return list[between(0, static_cast<int>(std::size(list)) - 1)];
    }

    /// A place in `percents`, each as likely as it says.
    template <class List>
    std::size_t weighted(const List& percents) {
        std::size_t place = 0;
        for (int roll = between(1, 100); place + 1 < std::size(percents) && roll > percents[place]; ++place) {
            roll -= percents[place];
        }
        return place;
    }

private:
    std::mt19937_64 engine_;
};

}  // namespace baccarat::server
