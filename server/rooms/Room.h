// A table with its seats, its shoe and the round being played. The two kinds of room say whose chips are bet
// and when rounds begin.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "server/Bank.h"
#include "server/rooms/Audience.h"
#include "server/rooms/Timeline.h"
#include "server/rules/Shoe.h"
#include "server/rules/Stakes.h"

namespace baccarat::server {

/// All that a room knows of the world outside it.
struct Surroundings {
    Timeline& timeline;
    Dice& dice;
    Bank& bank;
    Audience& audience;
    std::function<std::int64_t()> unixSeconds;
};

enum class Departure { Left, ConnectionLost };

class Room {
public:
    Room(std::string id, const Surroundings& surroundings);
    virtual ~Room() = default;

    const std::string& id() const { return id_; }
    bool isSeated(PlayerId player) const { return findSeat(player) != nullptr; }

    virtual bool admits(PlayerId player) const = 0;

    /// Of a channel's rooms, the one with the most appeal takes a player who asks for any.
    virtual int appealTo(PlayerId player) const = 0;

    /// Seats a player whom the room admits, and answers the request.
    void join(const Player& player);

    /// Gives back the player's bets if betting is still open. Harmless for a player who is not here.
    void leave(PlayerId player, Departure departure);

    // A seated player's moves. Each is told to the whole table, or is refused and changes nothing.
    bool bet(PlayerId player, BetType type, Amount amount);
    bool switchSides(PlayerId player, Amount amount);
    bool chat(PlayerId player, EmoChatType type, std::string_view chatId);
    virtual bool useItem(PlayerId player, std::string_view itemId, ItemStatus status) = 0;

    // The two answers that place a seated player's client in the round.
    void sendCurrentGame(PlayerId player);
    void sendCurrentBets(PlayerId player);

    JsonObject history() const;
    JsonObject listing() const;

    /// None for a player who is absent or only watches.
    virtual std::optional<Amount> chipsOf(PlayerId player) const = 0;

protected:
    static constexpr std::chrono::seconds kShuffleTime{6};

    struct Seat {
        Player player;
        Amount houseChips = 0;  ///< A house player's purse.
        Stakes stakes;
        Amount payout = 0;
        Item item = Item::None;

        /// When the current game was last sent, until the client asks for its bets.
        std::optional<Duration> placingSince;
        bool placingOutdated = false;
    };

    /// What the current-game answer says beyond the seats and the hand.
    struct Progress {
        std::optional<std::int64_t> elapsedSeconds;  ///< None before a tournament has started.
        std::string tournamentId;
        Amount prize = 0;
    };

    virtual Progress progress() const = 0;
    virtual void onJoined() {}
    virtual void onLeft(PlayerId, Departure) {}
    virtual void onCurrentGameSent(PlayerId) {}

    /// Whether one area may hold this much of one player's chips.
    virtual bool allowsStake(Amount stake) const = 0;

    /// Takes chips for a bet, or gives them back when `amount` is negative.
    virtual bool takeChips(Seat& seat, Amount amount) = 0;

    /// Settles the bets of the seats that have some, all at once, and sets what each was paid.
    virtual void pay(const std::vector<Seat*>& betting) = 0;

    /// What a house player means to bet on this hand.
    virtual Amount houseBudget(const Seat& seat) = 0;

    /// Plans a step that `cancelPlans` drops.
    void after(Duration delay, std::function<void()> step);
    void cancelPlans() { ++planGeneration_; }
    Duration randomDelay(Duration shortest, Duration longest);

    void startRound(int round);
    void settle();
    void changeShoe();
    void clearTable();

    /// Call it when the game has moved on in a way that a current-game answer under way does not show.
    void outdatePlacings();

    Seat* findSeat(PlayerId player);
    const Seat* findSeat(PlayerId player) const;
    void addSeat(const Player& player, Amount houseChips = 0);
    void removeSeat(PlayerId player);
    int houseCount() const;
    int peopleCount() const { return static_cast<int>(seats_.size()) - houseCount(); }

    void seatHousePlayer(Amount chips);
    void dismissHousePlayer();

    using Message = std::function<JsonObject(PlayerId viewer)>;
    void broadcast(std::string_view event, const Message& message) const;
    void broadcast(std::string_view event, const JsonObject& argument) const;
    JsonObject aboutRoom() const { return JsonObject().add("roomid", id_); }

    const Surroundings& world() const { return world_; }
    const std::vector<Seat>& seats() const { return seats_; }
    const Shoe& shoe() const { return shoe_; }
    const DataResult& result() const { return hand_.result; }
    int round() const { return round_; }
    bool isBettingOpen() const { return bettingOpen_; }
    std::int64_t secondsIntoRound() const;
    Amount smallestChip() const;
    Amount balanceOf(const Seat& seat) const;

private:
    void broadcastBet(const Player& player, std::string_view betName, Amount amount) const;

    // RoomHousePlay.cpp
    void planHousePlay();
    void planHouseBets(const Seat& seat);
    void planHouseReaction();

    // RoomMessages.cpp
    JsonObject joinAnswer(PlayerId viewer) const;
    JsonObject seatChange(const Seat& seat, bool entered, PlayerId viewer) const;
    JsonObject cards() const;
    JsonObject roundStart() const;
    JsonObject roundEnd(PlayerId viewer) const;
    JsonObject currentGame(PlayerId viewer) const;
    JsonObject currentBets(PlayerId viewer) const;

    std::string id_;
    const Surroundings& world_;
    std::vector<Seat> seats_;
    Shoe shoe_;
    std::vector<DataResult> results_;  ///< The shoe's settled hands.
    Hand hand_;
    int round_ = 0;
    Duration roundStart_{};
    bool bettingOpen_ = false;
    std::uint64_t planGeneration_ = 0;
};

}  // namespace baccarat::server
