/*
 * Holds the price list and the reward boxes' terms as constant tables and answers lookups in them.
 * The tables last until the program ends, so callers may keep the references and pointers that
 * they get.
 */
#include "model/Products.h"

#include <algorithm>

namespace baccarat {

const std::vector<DataProduct>& products() {
    using enum ProductType;
    // The flag has to agree with the currency of the price. goldPrice() drops the fraction, so
    // 0.99 would become 0: it has a meaning only for rows marked true.
    static const std::vector<DataProduct> table{
        {"gold_099", "Fistful of gold", 79, 0.99f, false, GoldPack},
        {"gold_499", "Pouch of gold", 419, 4.99f, false, GoldPack},
        {"gold_999", "Bucket of gold", 899, 9.99f, false, GoldPack},
        {"gold_1999", "Barrel of gold", 2199, 19.99f, false, GoldPack},
        {"gold_4999", "Wagon of gold", 6199, 49.99f, false, GoldPack},
        {"gold_9999", "Mountain of gold", 13999, 99.99f, false, GoldPack},
        {"chip_10k", "Pouch of chips", 10000, 48, true, Chips},
        {"chip_50k", "Bucket of chips", 50000, 228, true, Chips},
        {"chip_200k", "Wagon of chips", 200000, 888, true, Chips},
        {kDoubleItemId, "Double", 1, 24, true, Item},
        {kInsuranceItemId, "Insurance", 1, 22, true, Item},
    };
    return table;
}

const BoxTerms& boxTerms(RequestRewardType box) {
    // The free box always covers a few of the smallest bets and buy-ins, so nobody stays broke.
    static constexpr BoxTerms kFree{5'000, 10'000, 2, 6, false};
    static constexpr BoxTerms kMission{15'000, 30'000, 10, 25, true};
    // Whatever is not FreeBox gets the mission terms.
    return box == RequestRewardType::FreeBox ? kFree : kMission;
}

Amount mostFromBox(RequestRewardType box, PropertyType type) {
    const BoxTerms& terms = boxTerms(box);
    switch (type) {
        case PropertyType::Chips: return terms.mostChips;
        case PropertyType::Gold: return terms.mostGold;
        case PropertyType::DoubleItem:
        // Either kind may be the one drawn, so each has a most of 1, though a box gives one item
        // in all.
        case PropertyType::InsuranceItem: return terms.givesItem ? 1 : 0;
        case PropertyType::Trophy:
        case PropertyType::MissionPoints: return 0;
    }
    // Reached by a value that names no enumerator, as a number cast from a message can be.
    return 0;
}

const DataProduct* findProduct(std::string_view productId) {
    const auto found = std::ranges::find(products(), productId, &DataProduct::productId);
    return found == products().end() ? nullptr : &*found;
}

}  // namespace baccarat
