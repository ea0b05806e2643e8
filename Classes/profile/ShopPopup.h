// The shop: gold packs from the store, and chips and tournament items for gold.
#pragma once

#include "core/Popup.h"
#include "model/Records.h"

namespace baccarat {

class ShopButton;

class ShopPopup : public Popup {
public:
    static ShopPopup* create() { return make<ShopPopup>(); }
    static ShopPopup* show() { return showCentred(create()); }

private:
    void init() override;
    void onExit() override;

    void setupMark();
    void setupProductGold();
    void setupProductChip();
    void setupProductItem();

    /// Lays out the products of one type in rows, `pitch` apart from `first`.
    void addProducts(ProductType type, Vec2 first, Vec2 pitch);

    static void buy(ShopButton* cell);
    static void buyChips(const DataProduct& product);
    static void buyItem(ShopButton* cell);
};

}  // namespace baccarat
