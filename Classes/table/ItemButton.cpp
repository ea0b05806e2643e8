/*
 * Draws an item slot as one Spine skeleton whose animation shows the slot's state. The owner
 * stores the use status and then calls updateItemButtonStatus, which turns it into a look. The
 * Select look comes only from a direct call of setItemButtonStatus, and the selected flag is kept
 * apart from the look.
 */
#include "table/ItemButton.h"

#include "model/Products.h"
#include "table/TableLayout.h"

namespace baccarat {
namespace {

std::string_view animationOf(ItemType type) {
    switch (type) {
        case ItemType::Double: return "animation_item_1";
        case ItemType::Insurance: return "animation_item_2";
    }
    log::assertFailed("Bad item type!!!");
    return {};
}

}  // namespace

ItemButton::ItemButton(ItemType type) : Button(table::image("item_empty")), itemType_(type) {}

void ItemButton::init() {
    setZoom(0);
    setupSpineAnimation();
}

void ItemButton::setupSpineAnimation() {
    animationItem_ = add(skeleton(animationOf(itemType_)), centre());
    // Needs the skeleton from the line above, since setting a look plays an animation on it.
    setItemButtonStatus(ItemButtonStatus::Disable);
}

const char* ItemButton::getItemId() const {
    return itemType_ == ItemType::Double ? kDoubleItemId : kInsuranceItemId;
}

void ItemButton::setItemButtonStatus(ItemButtonStatus status) {
    switch (status) {
        case ItemButtonStatus::Enable: return animationItem_->setAnimation("enable");
        case ItemButtonStatus::Disable: return animationItem_->setAnimation("disable");
        case ItemButtonStatus::Select: return animationItem_->setAnimation("select", Playback::Loop);
        case ItemButtonStatus::Buy: return animationItem_->setAnimation("buy");
    }
    log::assertFailed("Bad item button status!!!");
}

void ItemButton::updateItemButtonStatus(bool canBet) {
    // An item not held offers itself for purchase even while betting is closed.
    if (itemUseStatus_ == ItemUseStatus::NotHeld) return setItemButtonStatus(ItemButtonStatus::Buy);
    // A used item stays disabled whatever canBet says.
    const bool usable = canBet && itemUseStatus_ == ItemUseStatus::Held;
    setItemButtonStatus(usable ? ItemButtonStatus::Enable : ItemButtonStatus::Disable);
}

}  // namespace baccarat
