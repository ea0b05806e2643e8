// What a player owns, or a change to it.
#pragma once

#include "model/Amount.h"

namespace baccarat::server {

struct Purse {
    Amount chips = 0;
    Amount gold = 0;
    Amount doubleItems = 0;
    Amount insuranceItems = 0;
    Amount missionPoints = 0;

    bool operator==(const Purse&) const = default;
};

}  // namespace baccarat::server
