/*
 * Draws one product of the shop as a button, with its price, its currency and either the amount in
 * the pack or the number of items held. The product is looked up once, at construction, and its
 * type decides the background, the icon and the labels. Only item buttons have a count label, and
 * it can be refreshed later from the stored user or from the local player's current record.
 */
#include "profile/ShopButton.h"

#include <algorithm>

#include "core/CommonImages.h"
#include "core/GameManager.h"
#include "core/KvUtils.h"
#include "model/Products.h"

namespace baccarat {
namespace {

constexpr char kFolder[] = "ui/shop/";
constexpr Outline kOutline{kBlack, 2};
constexpr Color kGoldAmountColor{255, 216, 85};
constexpr Color kChipAmountColor{255, 203, 206};

/// 1 for the smallest pack of its type.
std::ptrdiff_t packNumber(const DataProduct& pack) {
    // Counts the packs of the same type that are no larger, itself included, so the order of the
    // product list does not matter. Among packs of 100, 500 and 1000, the one of 500 gets number
    // 2.
    return std::ranges::count_if(products(), [&](const DataProduct& other) {
        return other.type == pack.type && other.amount <= pack.amount;
    });
}

}  // namespace

ShopButton::ShopButton(DataUser user, std::string_view productId)
    : product_(GameManager::getDataProduct(productId)), user_(std::move(user)) {}

void ShopButton::init() {
    // Comes first, as the marks and labels are placed relative to the button's width and centre.
    setImage(getPathBg());
    setZoom(kSinkingZoom);
    setupMark();
    if (product_.type == ProductType::Item) setupItem();
    setupLabels();
}

std::string ShopButton::getPathBg() const {
    if (!findProduct(product_.productId)) {
        log::assertFailed("Bad produce id!!!");
        return kFolder;
    }
    if (product_.type == ProductType::Item) return fmt::format("{}shop_bg_small_item.png", kFolder);
    // Chips and gold have a background for each pack size, while all items share one.
    return fmt::format("{}shop_bg_small_{}_{}.png", kFolder,
                       product_.type == ProductType::Chips ? "chip" : "gold", packNumber(product_));
}

void ShopButton::setupMark() {
    // The icon tells whether the price is in gold or in dollars.
    add(product_.goldPriced ? scaled(0.55f, sprite(kGoldIcon)) : sprite("ui/shop/shop_icon_usd.png"),
        {width() / 2 - 35, 37});
}

void ShopButton::setupItem() {
    const char* icon = product_.productId == kDoubleItemId ? kDoubleItemIcon : kInsuranceItemIcon;
    add(scaled(0.55f, sprite(icon)), centre() + Vec2{-60, 23});
}

void ShopButton::setupLabels() {
    add(label(KvUtils::toStringFloat2Digit(product_.price), {.size = 25, .outline = kOutline}),
        {width() / 2 + 10, 38});
    switch (product_.type) {
        case ProductType::GoldPack: return setupLabelAmount(kGoldAmountColor);
        case ProductType::Chips: return setupLabelAmount(kChipAmountColor);
        case ProductType::Item:
            // Created for items alone, so the pointer stays null on packs and both update methods
            // test it.
            labelCount_ = add(label("", {.size = 22}), centre() + Vec2{64, 23});
            return updateLabelCount();
    }
    log::assertFailed("Bad product type!!!");
}

void ShopButton::setupLabelAmount(Color color) {
    const TextStyle style{.size = 28, .color = color, .outline = kOutline};
    add(anchored(kAnchorLeft, label(KvUtils::toString1000Digit(product_.amount), style)),
        {21, height() - 31});
}

void ShopButton::updateLabelCount() {
    // Counts from the copy of the user that this button was built with, so later changes to the
    // game's record do not show here.
    if (labelCount_) labelCount_->setText(KvUtils::toStringMax4Digit(heldBy(user_)));
}

void ShopButton::updateLabelCountSelf() {
    // Reads the game's own record at the time of the call, not the stored copy.
    if (labelCount_) labelCount_->setText(KvUtils::toString(heldBy(game().getDataUserSelf())));
}

Amount ShopButton::heldBy(const DataUser& user) const {
    if (product_.productId == kDoubleItemId) return user.doubleItems;
    // A product that is neither of the two items counts as 0 held.
    return product_.productId == kInsuranceItemId ? user.insuranceItems : 0;
}

}  // namespace baccarat
