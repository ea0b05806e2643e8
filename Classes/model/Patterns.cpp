/*
 * Keeps a shoe's newest winners, searches them for a known shape of runs, then follows that shape
 * as a cycle. A winner that fits the cycle only adds to its length. One that breaks it starts a
 * new search, in which that winner already counts.
 */
#include "model/Patterns.h"

#include <array>
#include <numeric>

namespace baccarat {
namespace {

/// The lengths of runs that alternate between the two winners, oldest first.
using Shape = std::array<std::size_t, 6>;

// The first row that matches wins. Places left out hold 0: such a run compares no hand, and the
// flip after it changes nothing.
constexpr std::array<Shape, 8> kShapes{{
    {1, 1, 1, 1},
    {4},
    {2, 1, 2, 1},
    {1, 2, 1, 2},
    {2, 2, 2, 2},
    {2, 1, 1, 2, 1, 1},
    {1, 2, 1, 1, 2, 1},
    {1, 1, 2, 1, 1, 2},
}};

// The largest sum of a row above. The history is cut to this, so a longer row could not match.
constexpr std::size_t kLongestShape = 8;

/// Whether the newest `hands` winners have the shape, whichever winner opens it.
bool matches(const Winners& history, const Shape& shape, std::size_t hands) {
    bool expected = history[hands - 1];
    for (const std::size_t run : shape) {
        for (std::size_t i = 0; i < run; ++i) {
            if (history[--hands] != expected) return false;
        }
        expected = !expected;
    }
    return true;
}

}  // namespace

Winners getIsdetectedPattern(const Winners& history) {
    for (const Shape& shape : kShapes) {
        const std::size_t hands = std::reduce(shape.begin(), shape.end());
        if (history.size() >= hands && matches(history, shape, hands)) {
            return {history.rend() - static_cast<std::ptrdiff_t>(hands), history.rend()};
        }
    }
    return {};
}

void PatternTracker::add(bool winner) {
    if (history_.size() == kLongestShape) history_.pop_back();
    history_.insert(history_.begin(), winner);
    if (getIsPatternContinue(winner)) {
        ++length_;
    } else {
        pattern_ = getIsdetectedPattern(history_);
        length_ = static_cast<int>(pattern_.size());
    }
}

bool PatternTracker::getIsPatternContinue(bool winner) const {
    // With a shape of 4 hands just found, length_ is 4 and 4 % 4 = 0 expects its oldest winner
    // again; at 5 it is the second.
    return !pattern_.empty() && pattern_[static_cast<std::size_t>(length_) % pattern_.size()] == winner;
}

void PatternTracker::stop() {
    pattern_.clear();
    length_ = 0;
}

}  // namespace baccarat
