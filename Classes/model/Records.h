// The plain values that the server link fills in, the game manager holds and the screens show.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "model/Amount.h"
#include "model/Enums.h"

namespace baccarat {

/// In characters.
inline constexpr int kLongestNickname = 12;

// The most that a player can own. The lobby marks a counter that has come this far.
inline constexpr Amount kMostMoney = 999'999'999;
inline constexpr Amount kMostPoints = 999'999;
inline constexpr Amount kMostItems = 999;

struct DataUser {
    std::string userId;
    std::string nickname;
    Amount balance = 0;
    std::string thumbnailId;
    std::string userCode;
    Amount trophy = 0;
    Amount gold = 0;
    Amount doubleItems = 0;
    Amount insuranceItems = 0;
    Amount missionPoints = 0;
    Amount maxTrophy = 0;
    int master = 0;
    int lastMaster = 0;
    int firstCount = 0;
    int secondCount = 0;
    int thirdCount = 0;
    bool boughtIn = false;
};

struct DataRoom {
    std::string roomId;
    int userCount = 0;
    int round = 0;
    int cardIndex = 0;      ///< Cards dealt from the shoe.
    std::string scoreCard;  ///< A digit for each hand: 0 Player, 1 Banker, 2 Tie.
};

using RoomsByChannel = std::map<int, std::vector<DataRoom>>;

struct DataResult {
    bool playerWin = false;
    bool bankerWin = false;
    bool tie = false;
    bool playerPair = false;
    bool bankerPair = false;

    bool operator==(const DataResult&) const = default;
};

struct DataNotice {
    int noticeId = 0;
    std::string link;
    std::string endDate;
    std::string title;
    std::string detail;
    std::string titleZh;
    std::string detailZh;
    std::string titleZht;
    std::string detailZht;
    std::string titleJa;
    std::string detailJa;
};

struct DataPresent {
    Amount amount = 0;
    int presentId = 0;
    std::string title;
    std::string detail;
    std::string date;
    std::string senderId;
    PropertyType type = PropertyType::Chips;
};

struct DataProduct {
    std::string productId;
    std::string name;
    Amount amount = 0;
    float price = 0;  ///< In gold, or in US dollars for a gold pack.
    bool goldPriced = false;
    ProductType type = ProductType::GoldPack;

    Amount goldPrice() const { return static_cast<Amount>(price); }
};

struct DataPayAmount {
    std::string userId;
    Amount amount = 0;
};

struct DataTournamentResult {
    std::string userId;
    std::string nickname;
    std::string thumbnailId;
    int rank = 0;
    Amount balanceChange = 0;
    Amount trophyChange = 0;
    Amount missionPoints = 0;
    Amount prize = 0;
};

struct DataTournamentHistory {
    int channel = 0;
    int rank = 0;
    Amount trophy = 0;
    Amount prize = 0;
    std::int64_t date = 0;
};

struct DataReward {
    PropertyType type = PropertyType::Chips;
    Amount amount = 0;
};

}  // namespace baccarat
