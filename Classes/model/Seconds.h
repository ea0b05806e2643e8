// Minutes, hours and days, for the countdowns and ages that are kept in seconds.
#pragma once

namespace baccarat {

inline constexpr int kSecondsPerMinute = 60;
inline constexpr int kSecondsPerHour = 60 * kSecondsPerMinute;
inline constexpr int kSecondsPerDay = 24 * kSecondsPerHour;

}  // namespace baccarat
