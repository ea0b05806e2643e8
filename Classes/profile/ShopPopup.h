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

    /// Lays out the products of one type in rows, `spacing` apart from `first`.
    void setupProducts(ProductType type, Vec2 first, Vec2 spacing);

    static void buy(ShopButton* cell);
    static void buyChips(const DataProduct& product);
    static void buyItem(ShopButton* cell);
};

}  // namespace baccarat
