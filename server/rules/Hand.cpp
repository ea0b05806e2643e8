/*
 * Plays a whole hand from six cards fixed in advance. The first four go alternately to player and
 * banker, and a natural on either side ends the drawing. Otherwise the player's draw is settled
 * first, because the banker's depends on it.
 */
#include "server/rules/Hand.h"

namespace baccarat::server {
namespace {

constexpr int kStandsFrom = 6;

// Once the player has drawn, that card decides for a banker on 3 to 6: on 5 points it draws
// against a 4 but stands against a 3.
bool bankerDraws(int points, CardId playersThird) {
    if (playersThird == kNoCard) return points < kStandsFrom;
    const int third = cardValue(playersThird);
    switch (points) {
        case 3: return third != 8;
        case 4: return third >= 2 && third <= 7;
        case 5: return third >= 4 && third <= 7;
        case 6: return third == 6 || third == 7;
        default: return points <= 2;
    }
}

bool isPair(const SideCards& cards) {
    return cardRank(cards[0]) == cardRank(cards[1]);
}

}  // namespace

Hand playHand(std::span<const CardId, kMaxHandCards> next) {
    SideCards player{next[0], next[2], kNoCard};
    SideCards banker{next[1], next[3], kNoCard};
    if (pointsOf(player) < kNatural && pointsOf(banker) < kNatural) {
        std::size_t dealt = 4;
        if (pointsOf(player) < kStandsFrom) player[2] = next[dealt++];
        // The fifth card if the player stood, the sixth if the player drew.
        if (bankerDraws(pointsOf(banker), player[2])) banker[2] = next[dealt];
    }
    const int lead = pointsOf(player) - pointsOf(banker);
    return {{player, banker},
            {.playerWin = lead > 0,
             .bankerWin = lead < 0,
             .tie = lead == 0,
             .playerPair = isPair(player),
             .bankerPair = isPair(banker)}};
}

}  // namespace baccarat::server
