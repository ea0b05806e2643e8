/*
 * Keeps the selection within what the balance can pay. Each new balance either leaves the chip
 * alone, moves down to one that fits, or clears it.
 */
#include "model/ChipSelection.h"

namespace baccarat {

ChipSelection::ChipSelection(GameType gameType, const ChipValues& values, int remembered)
    : hasAllIn_(gameType == GameType::Tournament), values_(values), remembered_(remembered) {}

void ChipSelection::setBalance(Amount balance) {
    balance_ = balance;
    if (selected_ && getIsEnableChip(*selected_)) return;

    if (!getIsEnableChip(0)) {
        // remembered_ is kept, so a later balance can bring an all-in selection back; a plain chip
        // restarts at position 0.
        selected_.reset();
    } else if (selected_) {
        select(dearestAffordable());
    } else {
        select(isAllIn(remembered_) ? kLast : 0);
    }
}

bool ChipSelection::select(int position) {
    if (!getIsEnableChip(position)) return false;
    selected_ = remembered_ = position;
    return true;
}

ChipType ChipSelection::typeAt(int position) const {
    return isAllIn(position) ? ChipType::AllIn : static_cast<ChipType>(position);
}

bool ChipSelection::getIsEnableChip(int position) const {
    // The all-in chip has price 0, so only the first test disables it on an empty balance.
    return balance_ > 0 && balance_ >= chipPrice(values_, typeAt(position));
}

Amount ChipSelection::getBetAmountPerTap() const {
    if (!selected_) return 0;
    return isAllIn(*selected_) ? balance_ : chipPrice(values_, typeAt(*selected_));
}

int ChipSelection::dearestAffordable() const {
    // With chips of 100, 500 and 1000 plus all-in, a balance of 700 gives position 1. The loop
    // ends because the caller has checked position 0.
    int position = kLast;
    while (isAllIn(position) || !getIsEnableChip(position)) --position;
    return position;
}

}  // namespace baccarat
