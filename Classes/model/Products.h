// What the shop sells and the reward boxes' terms.
#pragma once

#include <string_view>
#include <vector>

#include "model/Records.h"
#include "model/Seconds.h"

namespace baccarat {

inline constexpr char kDoubleItemId[] = "item_times2";
inline constexpr char kInsuranceItemId[] = "item_return75";

inline constexpr int kFreeBoxSeconds = kSecondsPerHour;
inline constexpr int kMissionBoxSeconds = 4 * kSecondsPerHour;
inline constexpr Amount kMissionBoxPoints = 10;

/// What a box gives: chips in whole thousands and gold, each drawn between its least and its most, and for
/// the mission box one item, of one kind or the other.
struct BoxTerms {
    Amount leastChips;
    Amount mostChips;
    Amount leastGold;
    Amount mostGold;
    bool givesItem;
};

const BoxTerms& boxTerms(RequestRewardType box);

/// The most that a box can give of `type`, whatever it draws.
Amount mostFromBox(RequestRewardType box, PropertyType type);

/// Six gold packs, three chip packs and the two items, in the shop's order.
const std::vector<DataProduct>& products();

/// Null for an id that the shop does not sell.
const DataProduct* findProduct(std::string_view productId);

}  // namespace baccarat
