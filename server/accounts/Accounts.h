// The players' accounts: purses, names, presents, boxes, receipts and tournament results.
#pragma once

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "server/Bank.h"
#include "server/accounts/Database.h"

namespace baccarat::server {

struct Career {
    Amount bestSeason = 0;
    Amount allSeasons = 0;
    Amount lastSeason = 0;
    std::array<Amount, 3> podiums{};  ///< First, second and third places.
};

struct Standing {
    Player player;  ///< With the trophies of the season in question.
    Amount chips = 0;
};

/// Each change is stored before its call returns, whole or not at all.
class Accounts final : public Bank {
public:
    using Clock = std::function<std::int64_t()>;

    static std::unique_ptr<Accounts> open(const std::filesystem::path& path, Clock unixSeconds,
                                          std::string& error);

    std::int64_t now() const { return unixSeconds_(); }

    std::optional<Player> find(std::string_view userId) const;

    /// Opens an account with a starting purse and a welcome present.
    bool create(std::string_view userId, std::string_view nickname, std::string_view thumbnailId);

    bool rename(PlayerId player, std::string_view nickname);
    bool setThumbnail(PlayerId player, std::string_view thumbnailId);

    /// False when it takes more than the player can spend. What a full purse cannot hold is left out.
    bool grant(PlayerId player, const Purse& change);

    /// Like `grant`, but false where the purse could not hold all of it.
    bool trade(PlayerId player, const Purse& change);

    /// A `trade` that succeeds once for each order id.
    bool redeem(PlayerId player, std::string_view orderId, const Purse& change);

    std::vector<DataPresent> presentsOf(PlayerId player) const;
    bool acceptPresent(PlayerId player, int presentId);

    std::int64_t secondsUntilBox(PlayerId player, RequestRewardType box) const;

    /// Grants `change` and shuts the box for `seconds`.
    bool openBox(PlayerId player, RequestRewardType box, int seconds, const Purse& change);

    Amount trophiesOf(PlayerId player) const;
    Career careerOf(PlayerId player) const;

    /// The latest first.
    std::vector<DataTournamentHistory> historyOf(PlayerId player, int count) const;

    /// All who won trophies in that season.
    std::vector<Standing> standings(std::int64_t season) const;

    Purse purseOf(PlayerId player) const override;
    bool hold(PlayerId player, const Purse& stake) override;
    void release(PlayerId player, const Purse& stake) override;
    std::vector<Amount> settleHands(const std::vector<HandOutcome>& outcomes) override;
    bool settleTournament(int channel, const std::vector<TournamentOutcome>& outcomes) override;

private:
    enum class WhenFull { Spill, Refuse };

    Accounts(std::unique_ptr<Database> database, Clock unixSeconds);

    std::optional<Purse> storedPurse(PlayerId player) const;
    Purse heldBy(PlayerId player) const;
    Amount trophiesIn(PlayerId player, std::int64_t season) const;

    /// Within a transaction.
    bool apply(PlayerId player, const Purse& change, WhenFull whenFull);

    std::unique_ptr<Database> database_;
    Clock unixSeconds_;
    std::map<PlayerId, Purse> held_;
};

/// A purse that holds `amount` of one thing: chips, gold or either item.
Purse purseWith(PropertyType type, Amount amount);

Purse operator+(Purse a, const Purse& b);
Purse operator-(Purse a, const Purse& b);

}  // namespace baccarat::server
