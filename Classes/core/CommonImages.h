// The images that many screens show.
#pragma once

namespace baccarat {

inline constexpr char kChipIcon[] = "ui/common/common_icon_chip.png";
inline constexpr char kGoldIcon[] = "ui/common/common_icon_gold.png";
inline constexpr char kDoubleItemIcon[] = "ui/common/common_icon_item1.png";
inline constexpr char kInsuranceItemIcon[] = "ui/common/common_icon_item2.png";
inline constexpr char kTrophyIcon[] = "ui/common/common_icon_trophy.png";

/// What an avatar stands on.
inline constexpr char kAvatarPlate[] = "ui/user/user_bg_blue.png";

}  // namespace baccarat
