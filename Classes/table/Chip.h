// A chip: either a button of the chip row, or a piece of somebody's stake on a bet area.
#pragma once

#include <string>

#include "core/Ui.h"
#include "model/ChipSplit.h"

namespace baccarat {

/// What a chip on a bet area knows.
struct ChipStake {
    std::string userId;
    Amount betAmount = 0;
    Vec2 posZone;    ///< Its spot on the area.
    Vec2 posDestin;  ///< Where it flies when it is paid.
};

class Chip : public Button {
public:
    /// `isTable` makes a chip for a bet area, which hears no touches.
    static Chip* createWithChipType(ChipType type, bool isTable) { return make<Chip>(type, isTable); }

    Chip(ChipType type, bool isTable);

    ChipType getChipType() const { return chipType_; }

    void setStake(ChipStake stake) { stake_ = std::move(stake); }
    const std::string& getUserId() const { return stake_.userId; }
    Amount getBetAmount() const { return stake_.betAmount; }
    Vec2 getPosZone() const { return stake_.posZone; }
    Vec2 getPosDestin() const { return stake_.posDestin; }
    void addBetAmount(Amount amount) { stake_.betAmount = addAmounts(stake_.betAmount, amount); }
    bool getIsSelf() const;

    /// Puts the chip on the same spot of the table's other half.
    void mirror();

    /// Only greys the chip; it still hears touches.
    void setIsEnableChip(bool enabled) { setColor(enabled ? kWhite : kGray); }
    void runEffectSelected(bool selected);

    /// Does nothing on a chip other than the all-in chip.
    void updateLabelAllInBalance(Amount balance);

private:
    void init() override;

    ChipType chipType_;
    ChipStake stake_;
    Sprite* effectImage_ = nullptr;
    Label* labelAllIn_ = nullptr;
};

}  // namespace baccarat
