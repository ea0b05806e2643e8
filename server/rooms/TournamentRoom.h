// A room where players pay a buy-in, bet a stack of that size over six rounds and win by the chips left.
#pragma once

#include "server/rooms/Room.h"

namespace baccarat::server {

/// It stands idle until a person comes, so that nobody waits for the house to finish a game with itself.
class TournamentRoom final : public Room {
public:
    TournamentRoom(std::string id, const Surroundings& surroundings);

    bool admits(PlayerId player) const override;
    int appealTo(PlayerId player) const override;
    bool useItem(PlayerId player, std::string_view itemId, ItemStatus status) override;
    std::optional<Amount> chipsOf(PlayerId player) const override;

private:
    enum class Phase { Idle, Gathering, Ready, Running, Results };

    /// A place in the running tournament. It outlasts a lost connection.
    struct Entry {
        Player player;
        Amount stack = 0;
        Purse paid;  ///< The buy-in and the items used.
        std::int64_t wagered = 0;
        bool forfeited = false;
    };

    Progress progress() const override;
    void onJoined() override;
    void onLeft(PlayerId player, Departure departure) override;
    void onCurrentGameSent(PlayerId player) override;
    bool allowsStake(Amount) const override { return true; }
    bool takeChips(Seat& seat, Amount amount) override;
    void pay(const std::vector<Seat*>& betting) override;
    Amount paySeat(Seat& seat);
    Amount houseBudget(const Seat& seat) override;

    void idle();
    void gather();
    void fillField();
    void start();
    void playRound(int round);
    void finish();
    void reset();
    void sendReset(PlayerId player) const;
    void closeIfDeserted();

    DataTournamentResult resultAt(std::size_t place) const;
    Entry* findEntry(PlayerId player);
    const Entry* findEntry(PlayerId player) const;
    bool isDecided() const;
    int absentEntrants() const;
    bool canPay(PlayerId player) const;
    Amount buyIn() const;

    int channel_;
    Phase phase_ = Phase::Idle;
    std::vector<Entry> entries_;
    std::string tournamentId_;
    Amount prize_ = 0;
    Duration start_{};
    int tournaments_ = 0;
};

}  // namespace baccarat::server
