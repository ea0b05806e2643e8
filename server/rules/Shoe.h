// Six shuffled decks, dealt a hand at a time.
#pragma once

#include <array>

#include "server/rules/Dice.h"
#include "server/rules/Hand.h"

namespace baccarat::server {

class Shoe {
public:
    explicit Shoe(Dice& dice);

    /// Whether that many more hands, however long, leave the cards behind the cut card untouched.
    bool lastsFor(int hands) const;

    /// Only while `lastsFor(1)`.
    Hand deal();

    int cardsDealt() const { return dealt_; }

private:
    std::array<CardId, kShoeSize> cards_;
    int dealt_ = 0;
};

}  // namespace baccarat::server
