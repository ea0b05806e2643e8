/*
 * Draws a chip from its type and the current channel's prices, and handles its glow, all-in label
 * and place on the table. The picture is chosen once, in the constructor.
 */
#include "table/Chip.h"

#include "core/GameManager.h"
#include "core/KvUtils.h"
#include "table/TableLayout.h"

namespace baccarat {
namespace {

std::string chipImage(ChipType type, bool isTable) {
    const std::string kind = isTable ? "chip_table_" : "btn_chip_";
    // The all-in chip has its own image and needs no price, so it returns before the lookup.
    if (type == ChipType::AllIn) return localised(table::image(kind + "all"));
    const Amount price = chipPrice(chipValuesOf(game().getChannelIdCurrent()), type);
    return table::image(kind + KvUtils::toStringMKSUnit(price));
}

}  // namespace

Chip::Chip(ChipType type, bool isTable) : Button(chipImage(type, isTable)), chipType_(type) {
    setEnabled(!isTable);
}

void Chip::init() {
    if (chipType_ == ChipType::AllIn) {
        labelAllIn_ = add(label("", {.size = 20, .outline = {kBlack, 1}}), centre() + Vec2{0, -3});
    }
    effectImage_ = add(hidden(sprite(table::image("chip_effect"))), centre(), -1);
}

bool Chip::getIsSelf() const {
    return game().isSelf(stake_.userId);
}

void Chip::mirror() {
    stopAllActions();  // It may still be dropping onto its old spot.
    // On a table 1000 wide, x 300 becomes 700, and a second call brings it back. The payout spot,
    // posDestin, stays unchanged.
    stake_.posZone.x = kDesignSize.width - stake_.posZone.x;
    setPosition(stake_.posZone);
}

void Chip::runEffectSelected(bool selected) {
    // Callers may repeat the same state; returning here keeps a turning glow from starting over.
    if (selected == effectImage_->isVisible()) return;
    effectImage_->setVisible(selected);
    effectImage_->stopAllActions();
    if (selected) effectImage_->run(repeatForever(rotateBy(2.5f, -180)));
}

void Chip::updateLabelAllInBalance(Amount balance) {
    if (labelAllIn_) labelAllIn_->setText(KvUtils::toStringMax4Digit(balance));
}

}  // namespace baccarat
