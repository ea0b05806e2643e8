/*
 * Shuffles the cards while filling the shoe, then deals by moving `dealt_` past the cards each
 * hand used.
 */
#include "server/rules/Shoe.h"

#include <utility>

namespace baccarat::server {
namespace {

constexpr int kSuits = 4;
constexpr int kRanks = 13;
constexpr int kCardsBehindCut = 14;

}  // namespace

Shoe::Shoe(Dice& dice) {
    for (int i = 0; i < kShoeSize; ++i) {
        cards_[i] = cardIdOf(i / kRanks % kSuits, i % kRanks + 1);
        // The range includes `i` itself, so a card may stay where it was put.
        std::swap(cards_[i], cards_[dice.between(0, i)]);
    }
}

bool Shoe::lastsFor(int hands) const {
    return dealt_ + hands * kMaxHandCards <= kShoeSize - kCardsBehindCut;
}

Hand Shoe::deal() {
    // Six cards are offered every time; those the hand leaves over begin the next one.
    const Hand hand = playHand(std::span(cards_).subspan(dealt_).first<kMaxHandCards>());
    dealt_ += hand.cards.count();
    return hand;
}

}  // namespace baccarat::server
