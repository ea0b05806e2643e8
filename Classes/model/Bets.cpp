/*
 * Translates bets to their wire names and back. The reverse lookup searches through betName(), so
 * the names are spelled only once.
 */
#include "model/Bets.h"

#include "engine/base/Log.h"

namespace baccarat {

std::string_view betName(BetType type) {
    switch (type) {
        case BetType::Player: return "p";
        case BetType::Banker: return "b";
        case BetType::Tie: return "t";
        case BetType::PlayerPair: return "pp";
        case BetType::BankerPair: return "bp";
    }
    engine::log::assertFailed("Bad bet type!!!");
    return {};
}

std::optional<BetType> betTypeNamed(std::string_view name) {
    for (const BetType type : kBetTypes) {
        if (betName(type) == name) return type;
    }
    // The switch and no-bet names also end here, since they are not bet types.
    return std::nullopt;
}

}  // namespace baccarat
