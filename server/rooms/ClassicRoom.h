// A room where round follows round and players bet from their balance, within the room's limits.
#pragma once

#include "server/rooms/Room.h"

namespace baccarat::server {

class ClassicRoom final : public Room {
public:
    /// The first round begins within one round's time.
    ClassicRoom(std::string id, const Surroundings& surroundings);

    bool admits(PlayerId player) const override;
    int appealTo(PlayerId player) const override;
    bool useItem(PlayerId, std::string_view, ItemStatus) override { return false; }
    std::optional<Amount> chipsOf(PlayerId player) const override;

private:
    Progress progress() const override;
    bool allowsStake(Amount stake) const override;
    bool takeChips(Seat& seat, Amount amount) override;
    void pay(const std::vector<Seat*>& betting) override;
    Amount houseBudget(const Seat& seat) override;

    void playRound();
    void endRound();
    void changeHousePlayers();
};

}  // namespace baccarat::server
