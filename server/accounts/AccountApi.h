// The HTTP endpoints: login, inbox, shop, reward boxes, profile and rankings.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "server/Fields.h"
#include "server/Messages.h"
#include "server/accounts/Accounts.h"
#include "server/rules/Dice.h"

namespace baccarat::server {

class AccountApi {
public:
    AccountApi(Accounts& accounts, Dice& dice, std::uint16_t socketPort);

    /// Nothing for a name that is no endpoint's.
    std::optional<JsonObject> answer(std::string_view name, const Fields& query);

    void setInService(bool inService) { inService_ = inService; }
    void setLatestVersion(std::string version) { latestVersion_ = std::move(version); }

private:
    JsonObject logIn(const Fields& query);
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

    Accounts& accounts_;
    Dice& dice_;
    std::uint16_t socketPort_;
    bool inService_ = true;
    std::string latestVersion_ = "0.0";
};

/// The player's purse and trophies, under the names that every answer gives them.
JsonObject balancesOf(const Accounts& accounts, PlayerId player);

}  // namespace baccarat::server
