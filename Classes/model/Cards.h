// Card ids, and the six of them that make a hand.
#pragma once

#include <algorithm>
#include <array>

namespace baccarat {

/// The suit (0 to 3) in the hundreds, the rank (1 to 13) below; higher digits mean nothing to the client.
using CardId = int;

inline constexpr CardId kNoCard = 0;
inline constexpr int kShoeSize = 312;

constexpr CardId cardIdOf(int suit, int rank) {
    return suit * 100 + rank;
}

constexpr int cardSuit(CardId id) {
    return id / 100 % 10;
}

constexpr int cardRank(CardId id) {
    return id % 100;
}

/// Tens and court cards count nothing.
constexpr int cardValue(CardId id) {
    return cardRank(id) < 10 ? cardRank(id) : 0;
}

/// One side's cards; the third is `kNoCard` when the side stands.
using SideCards = std::array<CardId, 3>;

constexpr int pointsOf(const SideCards& cards) {
    return (cardValue(cards[0]) + cardValue(cards[1]) + cardValue(cards[2])) % 10;
}

/// Two cards that make this many points, or more, end the hand.
inline constexpr int kNatural = 8;

struct HandCards {
    SideCards player{};
    SideCards banker{};

    constexpr int count() const {
        const auto dealt = [](CardId id) { return id != kNoCard; };
        return static_cast<int>(std::ranges::count_if(player, dealt) + std::ranges::count_if(banker, dealt));
    }

    bool operator==(const HandCards&) const = default;
};

}  // namespace baccarat
