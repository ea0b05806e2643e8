// The slot of one of the two tournament items: a tap buys the item, or selects it for the round.
#pragma once

#include "core/Ui.h"
#include "model/Enums.h"

namespace baccarat {

enum class ItemType { Double, Insurance };
enum class ItemButtonStatus { Enable, Disable, Select, Buy };

/// Each item works once a tournament.
enum class ItemUseStatus { Held, Used, NotHeld };

class ItemButton : public Button {
public:
    static ItemButton* createWithItemType(ItemType type) { return make<ItemButton>(type); }

    explicit ItemButton(ItemType type);

    /// The item's name in the shop and on the wire.
    const char* getItemId() const;
    PropertyType getPropertyType() const {
        return itemType_ == ItemType::Double ? PropertyType::DoubleItem : PropertyType::InsuranceItem;
    }

    bool getIsSelected() const { return isSelected_; }
    void setIsSelected(bool selected) { isSelected_ = selected; }
    ItemUseStatus getItemUseStatus() const { return itemUseStatus_; }
    void setItemUseStatus(ItemUseStatus status) { itemUseStatus_ = status; }

    void setItemButtonStatus(ItemButtonStatus status);

    /// Takes the look that goes with the item's use status.
    void updateItemButtonStatus(bool canBet);

private:
    void init() override;
    void setupSpineAnimation();

    ItemType itemType_;
    bool isSelected_ = false;
    ItemUseStatus itemUseStatus_ = ItemUseStatus::NotHeld;
    Skeleton* animationItem_ = nullptr;
};

}  // namespace baccarat
