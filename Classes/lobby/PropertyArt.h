// How each of the four things that a box or a present can hold is pictured.
#pragma once

#include <array>

#include "model/Enums.h"

namespace baccarat {

struct PropertyArt {
    const char* icon;
    float inboxScale;
    const char* boxAnimation;
    const char* presentAnimation;
};

/// By `PropertyType`.
inline constexpr std::array<PropertyArt, 4> kPropertyArt{{
    {"ui/common/common_icon_chip.png", 1, "open_chip", "chip"},
    {"ui/common/common_icon_gold.png", 1, "open_gold", "gold"},
    {"ui/common/common_icon_item1.png", 0.6f, "open_item1", "2x"},
    {"ui/common/common_icon_item2.png", 0.6f, "open_item2", "75"},
}};

/// Null for whatever else the server may name.
constexpr const PropertyArt* artOf(PropertyType type) {
    const auto index = static_cast<std::size_t>(type);
    return index < kPropertyArt.size() ? &kPropertyArt[index] : nullptr;
}

}  // namespace baccarat
