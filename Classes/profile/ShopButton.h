// One product in the shop: its picture, its price, and the amount that it grants or the number held.
#pragma once

#include <string>
#include <string_view>

#include "core/Ui.h"
#include "model/Records.h"

namespace baccarat {

class ShopButton : public Button {
public:
    static ShopButton* createWithId(const DataUser& user, std::string_view productId) {
        return make<ShopButton>(user, productId);
    }

    ShopButton(DataUser user, std::string_view productId);

    const DataProduct& getDataProduct() const { return product_; }

    /// Shows how many of an item the player held when the shop opened.
    void updateLabelCount();

    /// Shows how many of an item the player holds now.
    void updateLabelCountSelf();

private:
    void init() override;
    void setupMark();
    void setupItem();
    void setupLabels();
    void setupLabelAmount(Color color);

    std::string getPathBg() const;
    Amount heldBy(const DataUser& user) const;

    DataProduct product_;
    DataUser user_;
    Label* labelCount_ = nullptr;  ///< Only items have one.
};

}  // namespace baccarat
