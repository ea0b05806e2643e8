// How the house's players come, go, bet and chat. They make a person's moves and never look at the cards.
#include <algorithm>

#include "model/Chat.h"
#include "server/HousePlayers.h"
#include "server/rooms/Room.h"

namespace baccarat::server {
namespace {

using namespace std::chrono_literals;

// They bet while the client's clock shows; three taps at the slowest pace still end before it runs out.
constexpr Duration kEarliestBet = 2500ms;
constexpr Duration kLatestFirstBet = 10s;
constexpr Duration kQuickestTap = 400ms;
constexpr Duration kSlowestTap = 2s;

// Counted from the settlement: by then every client has shown the longest of hands.
constexpr Duration kEarliestReaction = 11s;
constexpr Duration kLatestReaction = 15s;

constexpr int kBankerPercent = 55;
constexpr int kSecondTapPercent = 45;
constexpr int kSideBetPercent = 20;
constexpr int kCallOutPercent = 7;
constexpr int kReactionPercent = 7;
constexpr int kEmoticonPercent = 40;

constexpr std::array kSideBets{BetType::Tie, BetType::PlayerPair, BetType::BankerPair};

/// In the order of `kTextChats`.
enum class Phrase { Player, Banker, GoodLuck, GoodGame, Wow, Oops };

std::string_view idOf(Phrase phrase) {
    return kTextChats[toInt(phrase)].id;
}

}  // namespace

void Room::seatHousePlayer(Amount chips) {
    // The house only joins a table with seats to spare, so some face is always left.
    std::vector<Player> newFaces = housePlayers();
    for (const Seat& seat : seats_) {
        std::erase_if(newFaces,
                      [&](const Player& player) { return player.thumbnailId == seat.player.thumbnailId; });
    }
    addSeat(world_.dice.pick(newFaces), chips);
}

void Room::dismissHousePlayer() {
    if (houseCount() > 0) removeSeat(seats_[peopleCount()].player.id);
}

void Room::planHousePlay() {
    for (const Seat& seat : seats_) {
        if (seat.player.isHouse()) planHouseBets(seat);
    }
}

void Room::planHouseBets(const Seat& seat) {
    const Amount budget = houseBudget(seat);
    if (budget == 0) return;

    Dice& dice = world_.dice;
    const PlayerId player = seat.player.id;
    const BetType side = dice.chance(kBankerPercent) ? BetType::Banker : BetType::Player;
    Duration when = randomDelay(kEarliestBet, kLatestFirstBet);
    const auto tap = [&](BetType type, Amount amount) {
        after(when, [=, this] { bet(player, type, amount); });
        when += randomDelay(kQuickestTap, kSlowestTap);
    };

    const Amount chip = smallestChip();
    const Amount later = dice.chance(kSecondTapPercent) ? budget / 2 / chip * chip : 0;
    tap(side, budget - later);
    if (later > 0) tap(side, later);
    if (dice.chance(kSideBetPercent)) tap(dice.pick(kSideBets), chip);
    if (dice.chance(kCallOutPercent)) {
        const std::array phrases{side == BetType::Player ? Phrase::Player : Phrase::Banker, Phrase::GoodLuck};
        after(when,
              [=, this, phrase = dice.pick(phrases)] { chat(player, EmoChatType::Text, idOf(phrase)); });
    }
}

void Room::planHouseReaction() {
    Dice& dice = world_.dice;
    for (const Seat& seat : seats_) {
        const Amount staked = seat.stakes.total();
        if (!seat.player.isHouse() || seat.payout == staked || !dice.chance(kReactionPercent)) continue;

        const auto type = dice.chance(kEmoticonPercent) ? EmoChatType::Emoticon : EmoChatType::Text;
        const Phrase phrase = seat.payout > staked ? Phrase::Wow : Phrase::Oops;
        const auto chatId = type == EmoChatType::Emoticon ? dice.pick(kEmoticonIds) : idOf(phrase);
        after(randomDelay(kEarliestReaction, kLatestReaction),
              [=, this, player = seat.player.id] { chat(player, type, chatId); });
    }
}

}  // namespace baccarat::server
