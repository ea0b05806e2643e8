/*
 * Lays the products out in three blocks and turns a tap on one into a purchase. The blocks filter
 * the same product list by type, and the cell made for a product carries it back to buy(), which
 * picks the route: the store for gold packs, a network request for chips, the game object for
 * items. Item cells are also kept in itemCells_, so that a change of the player's record can
 * refresh their counts until onExit() clears the listener.
 */
#include "profile/ShopPopup.h"

#include "core/AndroidHelper.h"
#include "core/CommonToast.h"
#include "core/GameManager.h"
#include "model/Products.h"
#include "net/NetworkManager.h"
#include "profile/ShopButton.h"

namespace baccarat {
namespace {

constexpr int kColumns = 3;
constexpr Vec2 kPackPitch{182, -204};
// No pitch between rows, so the items have one row: a fourth would land on top of the first.
constexpr Vec2 kItemPitch{274, 0};

void showSuccess() {
    CommonToast::showDesc("desc_toast_success", {.fontSize = 36});
}

}  // namespace

void ShopPopup::init() {
    setupBg(PopupSize::Full);
    setupTitle("desc_shop_title");
    setupMark();
    setupProductGold();
    setupProductChip();
    setupProductItem();
    setupButtonExit();
    // The counts follow the record as the gold and chips at the top of the lobby do, the server's balances
    // among every other change.
    game().setDataUserSelfUpdateListener(this, [this] {
        for (ShopButton* cell : itemCells_) cell->updateLabelCountSelf();
    });
}

void ShopPopup::onExit() {
    // The callback reaches the cells through this popup, so it must not outlive it.
    game().setDataUserSelfUpdateListener(this, {});
    network().setBuyItemListener_1({});
    network().emitBalanceSelf();
    Popup::onExit();
    // The gains float as the lobby shows again, and the counters that are full say so.
    game().runEffectChangePropertyAmountAll();
}

void ShopPopup::setupMark() {
    add(sprite(localised("ui/shop/shop_bg_ribbon_gold.png")), {width() / 2, height() - 147});
    add(sprite(localised("ui/shop/shop_bg_ribbon_chip.png")), centre() + Vec2{0, -73});
    add(sprite(localised("ui/shop/shop_bg_ribbon_item.png")), {width() / 2, 203});
}

void ShopPopup::setupProductGold() {
    addProducts(ProductType::GoldPack, {width() / 2 - kPackPitch.x, height() - 277}, kPackPitch);
}

void ShopPopup::setupProductChip() {
    addProducts(ProductType::Chips, centre() + Vec2{-kPackPitch.x, -204}, kPackPitch);
}

void ShopPopup::setupProductItem() {
    addProducts(ProductType::Item, {width() / 2 - kItemPitch.x / 2, 98}, kItemPitch);
}

void ShopPopup::addProducts(ProductType type, Vec2 first, Vec2 pitch) {
    // Counts the products of this type alone, so that the ones skipped leave no gaps.
    int index = 0;
    for (const DataProduct& product : products()) {
        if (product.type != type) continue;
        // Index 4 gives column 1, row 1, so a pack there stands 182 right of `first` and 204 below
        // it.
        const Vec2 grid{index % kColumns, index / kColumns};
        ShopButton* cell = add(ShopButton::createWithId(game().getDataUserSelf(), product.productId),
                               first + Vec2{grid.x * pitch.x, grid.y * pitch.y});
        cell->setTouchHandler([this, cell](TouchPhase phase) {
            if (phase == TouchPhase::Began) playClick();
            if (phase == TouchPhase::Ended) buy(cell);
        });
        if (type == ProductType::Item) itemCells_.push_back(cell);
        ++index;
    }
}

void ShopPopup::buy(ShopButton* cell) {
    const DataProduct& product = cell->getDataProduct();
    switch (product.type) {
        case ProductType::GoldPack: return AndroidHelper::purchase(product.productId);
        case ProductType::Chips: return buyChips(product);
        case ProductType::Item: return buyItem(cell);
    }
}

void ShopPopup::buyChips(const DataProduct& product) {
    // Gold equal to the price is enough.
    if (product.goldPrice() > game().getDataUserSelf().gold) return GameManager::showNotEnoughGoldPopup();
    Provisional shown = game().showPurchase(product.productId, this);
    network().setBuyChipListener(showSuccess);
    // The provisional purchase moves into the request, so `shown` must not be used after this.
    network().requestBuyChip(product.productId, std::move(shown));
}

void ShopPopup::buyItem(ShopButton* cell) {
    // Set before the purchase starts, so that the answer finds its listener. The callback is tied
    // to the cell, since it writes to that cell's label.
    network().setBuyItemListener_1(whileRunning(cell, [cell] {
        cell->updateLabelCountSelf();
        showSuccess();
    }));
    game().buyItem(cell->getDataProduct().productId, this);
}

}  // namespace baccarat
