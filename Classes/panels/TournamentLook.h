// What the tournament's panels share in looks.
#pragma once

#include "core/Ui.h"

namespace baccarat {

inline constexpr Color kStatusGold{250, 207, 87};

/// The box beside the local player's seat.
inline constexpr char kSelfBoxImage[] = "ui/result/result_me_box.png";
inline constexpr Vec2 kSelfBoxPosition{393, 104};

/// Makes a status panel's label swell and settle while the panel comes in.
inline Label* swelling(const Skeleton* panel, Label* content) {
    const float half = panel->duration("in") / 2;
    content->run(sequence(scaleTo(half, 1.1f), scaleTo(half, 1)));
    return content;
}

}  // namespace baccarat
