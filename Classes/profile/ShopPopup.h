// The shop: gold packs from the store, and chips and tournament items for gold.
#pragma once

#include <vector>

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

    void buy(ShopButton* cell);
    void buyChips(const DataProduct& product);
    void buyItem(ShopButton* cell);

    std::vector<ShopButton*> itemCells_;
};

}  // namespace baccarat
