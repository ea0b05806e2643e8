// Finds the shapes of runs that players watch for, and follows one for as long as the shoe repeats it.
#pragma once

#include <vector>

namespace baccarat {

/// True for Banker, false for Player.
using Winners = std::vector<bool>;

/// The newest winners of `history` (newest first) that form a shape, oldest first; empty when none do.
Winners getIsdetectedPattern(const Winners& history);

class PatternTracker {
public:
    void add(bool winner);

    /// Whether `winner` is the one that repeating the current shape would give next.
    bool getIsPatternContinue(bool winner) const;

    /// How many hands the current shape has covered; 0 while there is none.
    int length() const { return length_; }

    /// Drops the current shape and keeps the history.
    void stop();

private:
    Winners history_;
    Winners pattern_;
    int length_ = 0;
};

}  // namespace baccarat
