// The tournaments' two items. The server settles them; the table shows which one is chosen.
#include "core/CommonToast.h"
#include "core/GameManager.h"
#include "net/NetworkManager.h"
#include "panels/UserLayer.h"
#include "sdk/Tapjoy.h"
#include "table/BetZone.h"
#include "table/GameScene.h"
#include "table/ItemButton.h"
#include "table/TableLayout.h"

namespace baccarat {

using namespace table;

namespace {

/// Only what the server holds is offered: an item that a purchase shows before its answer may yet be refused.
ItemUseStatus statusOfStock(const ItemButton& slot) {
    return game().getItemsHeldByServer(slot.getPropertyType()) > 0 ? ItemUseStatus::Held
                                                                   : ItemUseStatus::NotHeld;
}

}  // namespace

void GameScene::setupButtonItem() {
    itemButtonX2_ = bg_->add(ItemButton::createWithItemType(ItemType::Double), kUpperSlot, kFrontZ);
    itemButton75_ = bg_->add(ItemButton::createWithItemType(ItemType::Insurance), kLowerSlot, kFrontZ);
    itemButtonX2_->onPress([this] { onItemPressed(*itemButtonX2_, *itemButton75_); });
    itemButton75_->onPress([this] { onItemPressed(*itemButton75_, *itemButtonX2_); });
    for (ItemButton* slot : {itemButtonX2_, itemButton75_}) slot->setVisible(game().isTournament());
    // A player who logs in again in mid-tournament gets a new table that has missed the start.
    resetItemUseStatus();
}

void GameScene::resetItemUseStatus() {
    for (ItemButton* slot : {itemButtonX2_, itemButton75_}) slot->setItemUseStatus(statusOfStock(*slot));
}

/// Between tournament starts a slot follows what the server holds, until it is chosen or spent: a choice
/// lasts until the payout, and a spent item until the next tournament, whatever a late answer says.
void GameScene::updateItemsHeld() {
    for (ItemButton* slot : {itemButtonX2_, itemButton75_}) {
        if (slot->getIsSelected() || slot->getItemUseStatus() == ItemUseStatus::Used) continue;
        const ItemUseStatus status = statusOfStock(*slot);
        if (status == slot->getItemUseStatus()) continue;
        slot->setItemUseStatus(status);
        showItemLook(*slot);
    }
}

void GameScene::onItemPressed(ItemButton& slot, ItemButton& other) {
    if (!isBetEnable_ || slot.getItemUseStatus() == ItemUseStatus::Used) return;
    if (slot.getItemUseStatus() == ItemUseStatus::NotHeld) return buyItem(slot);

    if (other.getIsSelected()) toggleItem(other);
    toggleItem(slot);
    playClick();
}

void GameScene::buyItem(ItemButton& slot) {
    const auto onBought = whileRunning(&slot, [this, &slot] {
        updateItemsHeld();
        // What the player bought is offered at once, whatever chips are left at the table.
        if (!slot.getIsSelected() && slot.getItemUseStatus() == ItemUseStatus::Held) {
            slot.updateItemButtonStatus(true);
        }
        CommonToast::showDesc("desc_toast_success");
    });
    if (&slot == itemButtonX2_) {
        network().setBuyItemListener_2(onBought);
    } else {
        network().setBuyItemListener_3(onBought);
    }
    game().buyItem(slot.getItemId(), this);
}

void GameScene::toggleItem(ItemButton& slot) {
    const bool selected = !slot.getIsSelected();
    if (&slot == itemButtonX2_) {
        setIsItemX2Selected(selected);
    } else {
        slot.setIsSelected(selected);
    }
    slot.setItemButtonStatus(selected ? ItemButtonStatus::Select : ItemButtonStatus::Enable);
    network().emitUseItem(slot.getItemId(), selected ? ItemStatus::Use : ItemStatus::Cancel);
}

void GameScene::setIsItemX2Selected(bool selected) {
    itemButtonX2_->setIsSelected(selected);
    for (BetZone* zone : betZones_) {
        zone->changeWinRate(selected ? WinRateType::Doubled : WinRateType::Normal);
    }
}

void GameScene::deselectItems() {
    setIsItemX2Selected(false);
    itemButton75_->setIsSelected(false);
}

void GameScene::updateItemButtonStatus() {
    for (ItemButton* slot : {itemButtonX2_, itemButton75_}) showItemLook(*slot);
}

void GameScene::showItemLook(ItemButton& slot) const {
    if (balanceSelf_ == 0) return slot.setItemButtonStatus(ItemButtonStatus::Disable);
    slot.updateItemButtonStatus(balanceSelf_ > 0);
}

/// A selected item is only spent on a hand that the player has bet on. What is spent no longer floats in the
/// lobby, where a purchase's gain may wait.
void GameScene::updateItemUseStatus(bool hasBet) {
    for (ItemButton* slot : {itemButtonX2_, itemButton75_}) {
        if (!hasBet || !slot->getIsSelected() || slot->getItemUseStatus() == ItemUseStatus::Used) continue;
        slot->setItemUseStatus(ItemUseStatus::Used);
        game().addPropertyAmountForEffect(slot->getPropertyType(), -1);
    }
}

void GameScene::changeItemUseStatus(const std::string& userId, const std::string& itemId, ItemStatus status) {
    if (UserLayer* seat = findUserLayer(userId)) seat->runEffectItem(itemId, status == ItemStatus::Use);
}

void GameScene::runEffectItem(ItemType type) {
    const bool isDouble = type == ItemType::Double;
    Tapjoy::trackEvent("Game", "useitem", isDouble ? "item_2x" : "item_75", "");
    playOnce("animation_item_use", isDouble ? "x2" : "75", kScreenCentre, kFrontZ);
}

}  // namespace baccarat
