// How each of the four things that a box or a present can hold is pictured.
#pragma once

#include <array>

#include "core/CommonImages.h"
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
    {kChipIcon, 1, "open_chip", "chip"},
    {kGoldIcon, 1, "open_gold", "gold"},
    {kDoubleItemIcon, 0.6f, "open_item1", "2x"},
    {kInsuranceItemIcon, 0.6f, "open_item2", "75"},
}};

/// Null for whatever else the server may name.
constexpr const PropertyArt* artOf(PropertyType type) {
    const auto index = static_cast<std::size_t>(type);
    return index < kPropertyArt.size() ? &kPropertyArt[index] : nullptr;
}

}  // namespace baccarat
