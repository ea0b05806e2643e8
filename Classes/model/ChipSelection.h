// Which chips of the table's row a balance can afford, and which of them a tap on a bet area bets.
#pragma once

#include <optional>

#include "model/ChipSplit.h"

namespace baccarat {

class ChipSelection {
public:
    static constexpr int kPositions = 4;

    /// `remembered` is the position that was last selected, at this table or another.
    ChipSelection(GameType gameType, const ChipValues& values, int remembered);

    /// Keeps the selected chip if it can, and otherwise selects one that the balance covers.
    void setBalance(Amount balance);

    /// False, and no change, for a chip that the balance does not cover.
    bool select(int position);

    ChipType typeAt(int position) const;
    bool getIsEnableChip(int position) const;
    std::optional<int> selected() const { return selected_; }

    /// 0 while no chip is selected.
    Amount getBetAmountPerTap() const;

private:
    static constexpr int kLast = kPositions - 1;

    bool isAllIn(int position) const { return hasAllIn_ && position == kLast; }
    int dearestAffordable() const;

    bool hasAllIn_;
    ChipValues values_;
    int remembered_;
    Amount balance_ = 0;
    std::optional<int> selected_;
};

}  // namespace baccarat
