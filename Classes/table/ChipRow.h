// The four chips from which the player picks what a tap on a bet area bets.
#pragma once

#include <array>

#include "engine/ui/ScrollView.h"
#include "model/ChipSelection.h"
#include "table/Chip.h"

namespace baccarat {

class ChipRow : public ScrollView {
public:
    ChipRow();

    /// Greys the chips that are too dear and moves the selection off them.
    void updateChipEnableAndSelectChip(Amount balance);
    void updateChipAllInBalance(Amount balance);

    /// 0 while no chip is selected.
    Amount getBetAmountPerTap() const { return selection_.getBetAmountPerTap(); }
    ChipType getSelectedChipType() const { return selection_.typeAt(selection_.selected().value_or(0)); }

private:
    void init() override;
    void onChipTapped(int position);
    void updateChips();

    ChipSelection selection_;
    std::array<Chip*, ChipSelection::kPositions> chipButtons_{};
};

}  // namespace baccarat
