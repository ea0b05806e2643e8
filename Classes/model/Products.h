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

/// Six gold packs, three chip packs and the two items, in the shop's order.
const std::vector<DataProduct>& products();

/// Null for an id that the shop does not sell.
const DataProduct* findProduct(std::string_view productId);

}  // namespace baccarat
