#include "model/Products.h"

#include <algorithm>

namespace baccarat {

const std::vector<DataProduct>& products() {
    using enum ProductType;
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

const DataProduct* findProduct(std::string_view productId) {
    const auto found = std::ranges::find(products(), productId, &DataProduct::productId);
    return found == products().end() ? nullptr : &*found;
}

}  // namespace baccarat
