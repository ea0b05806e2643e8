// The HTTP endpoints: login, inbox, shop, reward boxes, profile and rankings.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "server/Allowance.h"
#include "server/Fields.h"
#include "server/Messages.h"
#include "server/accounts/Accounts.h"
#include "server/rules/Dice.h"

namespace baccarat::server {

class AccountApi {
public:
    /// `timeline` paces the renames.
    AccountApi(Accounts& accounts, Dice& dice, const Timeline& timeline, std::uint16_t socketPort);

    /// Nothing for a name that is no endpoint's. `from` is the address that asks, whose renames and new
    /// accounts have a pace of their own; empty within one game.
    std::optional<JsonObject> answer(std::string_view name, const Fields& query, std::string_view from);

    void setInService(bool inService) { inService_ = inService; }
    void setLatestVersion(std::string version) { latestVersion_ = std::move(version); }

private:
    JsonObject logIn(const Fields& query, std::string_view from);
    JsonObject userInfo(const Player& player, const Fields& query);
    JsonObject modifyNickname(const Player& player, const Fields& query);
    JsonObject modifyThumbnail(const Player& player, const Fields& query);
    JsonObject pushToken(const Player& player, const Fields& query);
    JsonObject messages(const Player& player, const Fields& query);
    JsonObject acceptPresent(const Player& player, const Fields& query);
    JsonObject buyProduct(const Player& player, const Fields& query);
    JsonObject buyChips(const Player& player, const Fields& query);
    JsonObject buyItem(const Player& player, const Fields& query);
    JsonObject openBox(const Player& player, const Fields& query);
    JsonObject leaderBoard(const Player& player, const Fields& query);
    JsonObject history(const Player& player, const Fields& query);

    JsonObject buyWithGold(const Player& player, const Fields& query, std::string_view key, ProductType type);
    JsonObject profile(const Player& player) const;
    /// Adds how long each of the player's reward boxes stays shut.
    JsonObject withBoxTimes(JsonObject answer, const Player& player) const;

    /// Whether the player, and the address if there is one, may have a rename judged now. It spends one.
    bool mayRename(PlayerId player, std::string_view from);

    /// Whether the address, if there is one, may have a new account now. It spends one.
    bool mayOpenAccount(std::string_view from);

    Accounts& accounts_;
    Dice& dice_;
    const Timeline& timeline_;
    std::uint16_t socketPort_;
    /// Each name is judged against the looks of every character and written to disk, on the thread that
    /// serves everyone.
    Allowances<PlayerId> renamesByPlayer_;
    Allowances<std::string> renamesByAddress_;
    Allowances<std::string> accountsByAddress_;
    bool inService_ = true;
    std::string latestVersion_ = "0.0";
};

/// The player's purse and trophies, under the names that every answer gives them.
JsonObject balancesOf(const Accounts& accounts, PlayerId player);

}  // namespace baccarat::server
