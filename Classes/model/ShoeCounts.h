// How often each outcome has come up in a shoe.
#pragma once

#include "model/Records.h"

namespace baccarat {

struct ShoeCounts {
    int player = 0;
    int banker = 0;
    int tie = 0;
    int playerPair = 0;
    int bankerPair = 0;

    void add(const DataResult& result) {
        if (result.playerWin) {
            ++player;
        } else if (result.bankerWin) {
            ++banker;
        } else if (result.tie) {
            ++tie;
        }
        if (result.playerPair) ++playerPair;
        if (result.bankerPair) ++bankerPair;
    }
};

}  // namespace baccarat
