/*
 * Answers a client's account requests by name: logging in, changing a profile, presents,
 * purchases, boxes, the leaderboard and past tournaments. answer() is the way in; it sends a login
 * straight to logIn(), and for the rest finds the player first and then calls the handler from a
 * table. The handlers check the query, leave balances and records to the accounts, and build their
 * reply on accepted() or refused(). Renames and new accounts are paced by the timeline's clock,
 * while seasons and the login's time go by the accounts' clock.
 */
#include "server/accounts/AccountApi.h"

#include <algorithm>
#include <map>

#include <fmt/core.h>

#include "model/Chat.h"
#include "model/Products.h"
#include "model/Protocol.h"
#include "server/HousePlayers.h"
#include "server/accounts/InputChecks.h"
#include "server/accounts/Seasons.h"

namespace baccarat::server {
namespace {

/// The "why" of a login that the client can do nothing about.
constexpr int kBadUserId = 1;

// Limits the rows sent, not the ranking: a player below the last row still learns the own rank.
constexpr std::size_t kLeaderBoardRows = 100;
constexpr int kHistoryRows = 8;

// A player who tries a few names in a row and then one now and then is never held up, nor is a household or
// a café of players behind one address; a flood of renames from many accounts and connections is.
constexpr int kRenameBurst = 6;
constexpr Duration kRenameInterval = std::chrono::seconds(6);
constexpr int kAddressRenameBurst = 30;
constexpr Duration kAddressRenameInterval = std::chrono::seconds(1);

// New accounts from one address: a café's players may each make one at once; a flood of them from a few
// machines is held to a handful a minute.
constexpr int kAddressAccountBurst = 60;
constexpr Duration kAddressAccountInterval = std::chrono::seconds(10);

/// The client starts a box's countdown before its request arrives, so it may ask again a moment early.
constexpr int kBoxGraceSeconds = 2;

JsonObject verdict(bool granted) {
    return granted ? accepted() : refused();
}

JsonObject welcomeNotice() {
    return JsonObject()
        .add("noticeid", 1)
        .add("URL", "")
        .add("enddate", "")
        .add("title", "Welcome!")
        .add("detail", "A free box opens every hour.")
        .add("title_zh", "欢迎光临！")
        .add("detail_zh", "每小时可开启一个免费宝箱。")
        .add("title_zht", "歡迎光臨！")
        .add("detail_zht", "每小時可開啟一個免費寶箱。")
        .add("title_ja", "ようこそ！")
        .add("detail_ja", "無料ボックスは1時間ごと。");
}

// Only draws; nothing is paid here. Chips are drawn in whole thousands, so bounds that are not
// multiples of 1000 are rounded down first: 1500 to 4200 would give 1000, 2000, 3000 or 4000.
// Chips and gold are in every box, and one item of either kind is added where the terms say so.
std::vector<DataReward> drawRewards(RequestRewardType box, Dice& dice) {
    constexpr Amount kThousand = 1000;
    const BoxTerms& terms = boxTerms(box);
    std::vector<DataReward> rewards{
        {PropertyType::Chips,
         dice.between(terms.leastChips / kThousand, terms.mostChips / kThousand) * kThousand},
        {PropertyType::Gold, dice.between(terms.leastGold, terms.mostGold)}};
    constexpr std::array kItems{PropertyType::DoubleItem, PropertyType::InsuranceItem};
    if (terms.givesItem) rewards.push_back({dice.pick(kItems), 1});
    return rewards;
}

/// Rivals for a lone player: each climbs steadily to a total that the season's number decides.
void addHouseStandings(std::vector<Standing>& standings, std::int64_t season, std::int64_t secondsPlayed) {
    constexpr int kTrophyStep = 10;
    constexpr int kMostSteps = 300;
    // Dice of its own, seeded by the season, give the same rivals the same goals at each request,
    // so their totals don't jump between two looks at the board. The draws follow the roster's
    // order, so a change to the roster changes the goals as well.
    Dice dice(season);
    for (Player player : housePlayers()) {
        // Multiplied before it is divided, as the share of the season alone would round down to 0.
        // A goal of 200 steps stands at 100 halfway through.
        const std::int64_t steps = dice.between(1, kMostSteps) * secondsPlayed / kSeasonSeconds;
        // The added step means that nobody starts at nothing: 0 steps make 10 trophies, 100 make
        // 1010, and the most at a season's end is 3010.
        player.trophies = toAmount((steps + 1) * kTrophyStep);
        standings.push_back({std::move(player)});
    }
}

}  // namespace

// The reply already opens with the granted result, so whatever is built on it, such as profile()
// and the login, must not add that again.
JsonObject balancesOf(const Accounts& accounts, PlayerId player) {
    const Purse purse = accounts.purseOf(player);
    return accepted()
        .add("balance", purse.chips)
        .add("gold", purse.gold)
        .add("mp", purse.missionPoints)
        .add(kDoubleItemId, purse.doubleItems)
        .add(kInsuranceItemId, purse.insuranceItems)
        .add("trophy", accounts.trophiesOf(player));
}

AccountApi::AccountApi(Accounts& accounts, Dice& dice, const Timeline& timeline, std::uint16_t socketPort)
    : accounts_(accounts),
      dice_(dice),
      timeline_(timeline),
      socketPort_(socketPort),
      renamesByPlayer_(kRenameBurst, kRenameInterval),
      renamesByAddress_(kAddressRenameBurst, kAddressRenameInterval),
      accountsByAddress_(kAddressAccountBurst, kAddressAccountInterval) {}

// Nothing is returned for a name that is no endpoint, which GameServer::get turns into "not
// found". An unknown player is a refusal instead, sent as an ordinary answer.
std::optional<JsonObject> AccountApi::answer(std::string_view name, const Fields& query,
                                             std::string_view from) {
    using Endpoint = JsonObject (AccountApi::*)(const Player&, const Fields&);
    // Built once, at the first request. The handlers share one signature, so a new endpoint needs
    // only its method and a row here; those that need no query leave that argument unnamed.
    static const std::map<std::string_view, Endpoint> endpoints{
        {endpoint::kUserInfo, &AccountApi::userInfo},
        {endpoint::kModifyNickname, &AccountApi::modifyNickname},
        {endpoint::kModifyThumbnail, &AccountApi::modifyThumbnail},
        {endpoint::kPushToken, &AccountApi::pushToken},
        {endpoint::kMessages, &AccountApi::messages},
        {endpoint::kAcceptPresent, &AccountApi::acceptPresent},
        {endpoint::kBuyProduct, &AccountApi::buyProduct},
        {endpoint::kBuyChip, &AccountApi::buyChips},
        {endpoint::kBuyItem, &AccountApi::buyItem},
        {endpoint::kReward, &AccountApi::openBox},
        {endpoint::kLeaderBoard, &AccountApi::leaderBoard},
        {endpoint::kHistory, &AccountApi::history},
    };
    // Goes ahead of the lookup below, because a login may come from a user who has no account yet.
    if (name == endpoint::kLogIn) return logIn(query, from);
    const auto found = endpoints.find(name);
    if (found == endpoints.end()) return std::nullopt;
    const auto player = accounts_.find(query.text("userid"));
    if (!player) return refused();
    // Beyond its pace a rename is refused before it is judged, and says so.
    if (name == endpoint::kModifyNickname && !mayRename(player->id, from)) {
        return refused().add("why", wire::kTooManyRenames);
    }
    return (this->*found->second)(*player, query);
}

// Tells whether a rename may go ahead and, if so, charges it to the player and to the address.
// Without an address only the player's allowance counts.
bool AccountApi::mayRename(PlayerId player, std::string_view from) {
    const Duration now = timeline_.now();
    Allowance& own = renamesByPlayer_.of(player, now);
    Allowance* address = from.empty() ? nullptr : &renamesByAddress_.of(std::string(from), now);
    // Both are checked before either is spent; otherwise a crowded address would use up the
    // player's own allowance with renames that were refused.
    if (!own.hasOne(now) || (address && !address->hasOne(now))) return false;
    own.spendOne();
    if (address) address->spendOne();
    return true;
}

bool AccountApi::mayOpenAccount(std::string_view from) {
    if (from.empty()) return true;
    const Duration now = timeline_.now();
    Allowance& address = accountsByAddress_.of(std::string(from), now);
    if (!address.hasOne(now)) return false;
    address.spendOne();
    return true;
}

// The code pads the id to six digits, so 42 becomes P000042; a longer id is shown in full.
JsonObject AccountApi::profile(const Player& player) const {
    return balancesOf(accounts_, player.id)
        .add("nickname", player.nickname)
        .add("thumbid", player.thumbnailId)
        .add("code", fmt::format("P{:06}", player.id));
}

// The service's state is checked before the user id, so while it is out even a malformed id gets
// the out-of-service reason. An unknown but well-formed id opens an account on the spot; a known
// one isn't paced.
JsonObject AccountApi::logIn(const Fields& query, std::string_view from) {
    const auto userId = query.text("userid");
    if (!inService_) return refused().add("why", wire::kOutOfService);
    if (!isUserId(userId)) return refused().add("why", kBadUserId);

    if (!accounts_.find(userId)) {
        // Beyond its address's pace a new account is refused as the service is when it is out, and the game
        // logs in again a moment later.
        if (!mayOpenAccount(from)) return refused().add("why", wire::kOutOfService);
        const auto nickname = fmt::format("Guest{}", dice_.between(1000, 9999));
        accounts_.create(userId, nickname, dice_.pick(kThumbnailIds));
    }
    // Looked up again so that new and old accounts take the same path from here, and so that an
    // account that could not be made shows up as missing.
    const auto player = accounts_.find(userId);
    if (!player) return refused().add("why", wire::kOutOfService);
    return withBoxTimes(profile(*player), *player)
        .add("lastlogin", accounts_.now())
        .add("lastversion", latestVersion_)
        .add("port", socketPort_);
}

// The user id may be sent here because the player asked about is the one whose id came with the
// request.
JsonObject AccountApi::userInfo(const Player& player, const Fields&) {
    const Career career = accounts_.careerOf(player.id);
    return profile(player)
        .add("userid", player.userId)
        .add("maxtrophy", career.bestSeason)
        .add("master", career.allSeasons)
        .add("lastmaster", career.lastSeason)
        .add("firstcount", career.podiums[0])
        .add("secondcount", career.podiums[1])
        .add("thirdcount", career.podiums[2]);
}

// The rename was charged in answer() before it got here, so a name that is refused now has still
// used up one try.
JsonObject AccountApi::modifyNickname(const Player& player, const Fields& query) {
    const auto nickname = query.text("nickname");
    return verdict(isNickname(nickname) && accounts_.rename(player.id, nickname));
}

// Only a picture from the fixed list is taken; any other text is refused before the accounts are
// touched.
JsonObject AccountApi::modifyThumbnail(const Player& player, const Fields& query) {
    const auto thumbnailId = query.text("thumbid");
    return verdict(std::ranges::count(kThumbnailIds, thumbnailId) > 0 &&
                   accounts_.setThumbnail(player.id, thumbnailId));
}

JsonObject AccountApi::pushToken(const Player&, const Fields&) {
    // Nothing here advertises, so the id is not kept.
    return accepted();
}

JsonObject AccountApi::messages(const Player& player, const Fields&) {
    JsonArray presents;
    for (const DataPresent& present : accounts_.presentsOf(player.id)) {
        presents.emplace_back()
            .add("presentid", present.presentId)
            .add("type", toInt(present.type))
            .add("amount", present.amount)
            .add("title", present.title)
            .add("detail", present.detail)
            .add("senderid", present.senderId)
            .add("date", present.date);
    }
    return accepted().add("notices", JsonArray{welcomeNotice()}).add("presents", presents);
}

// A missing id, or one that is no whole number, is refused without asking the accounts.
JsonObject AccountApi::acceptPresent(const Player& player, const Fields& query) {
    const auto presentId = query.number("presentid");
    return verdict(presentId && accounts_.acceptPresent(player.id, *presentId));
}

// Sells gold packs only; chips and items are paid in gold and go through buyWithGold(). Without a
// valid order id nothing is redeemed, but the refusal still names the product.
JsonObject AccountApi::buyProduct(const Player& player, const Fields& query) {
    const DataProduct* product = findProduct(query.text("productid"));
    if (!product || product->type != ProductType::GoldPack) return refused();
    const auto orderId = sandboxOrderId(product->productId, query.text("data"), query.text("sig"));
    return verdict(orderId && accounts_.redeem(player.id, *orderId, {.gold = product->amount}))
        .add("productid", product->productId);
}

JsonObject AccountApi::buyChips(const Player& player, const Fields& query) {
    return buyWithGold(player, query, "productid", ProductType::Chips);
}

JsonObject AccountApi::buyItem(const Player& player, const Fields& query) {
    return buyWithGold(player, query, "itemid", ProductType::Item);
}

// `key` is both the query's name for the product and the name under which it is sent back. `type`
// keeps each endpoint to its own goods, so an item cannot be bought as chips.
JsonObject AccountApi::buyWithGold(const Player& player, const Fields& query, std::string_view key,
                                   ProductType type) {
    const DataProduct* product = findProduct(query.text(key));
    if (!product || product->type != type) return refused();
    // Counts only for items; for chips it is worked out but not used. Any item other than the
    // double one is taken for insurance, so a third kind would need a case here.
    const auto item =
        product->productId == kDoubleItemId ? PropertyType::DoubleItem : PropertyType::InsuranceItem;
    Purse change = purseWith(type == ProductType::Chips ? PropertyType::Chips : item, product->amount);
    // Goods and price make a single change: 5000 chips for 30 gold would be +5000 chips and -30
    // gold, so neither side is booked alone.
    change.gold = -product->goldPrice();
    // Checked ahead of the trade only to tell the client the reason; the trade can still refuse.
    if (accounts_.purseOf(player.id).gold < product->goldPrice()) {
        return refused().add("why", wire::kShortOfGold).add(key, product->productId);
    }
    return verdict(accounts_.trade(player.id, change)).add(key, product->productId);
}

// Both times are added whichever box was asked for, so the client can set both countdowns from any
// such answer.
JsonObject AccountApi::withBoxTimes(JsonObject answer, const Player& player) const {
    answer.add("remaintime_freebox", accounts_.secondsUntilBox(player.id, RequestRewardType::FreeBox))
        .add("remaintime_missionbox", accounts_.secondsUntilBox(player.id, RequestRewardType::MissionBox));
    return answer;
}

// Checks the kind of box and its countdown, draws the contents, and hands cost and rewards to the
// accounts together. Each refusal goes through shut().
JsonObject AccountApi::openBox(const Player& player, const Fields& query) {
    // A box that stays shut tells how long it stays so, as the login does, for the countdown that the game
    // started when it asked.
    const auto shut = [&] { return withBoxTimes(refused(), player); };
    const auto box = static_cast<RequestRewardType>(query.number("type").value_or(0));
    const bool isMission = box == RequestRewardType::MissionBox;
    if (!isMission && box != RequestRewardType::FreeBox) return shut();
    // With 2 seconds left the request goes on, with 3 it is refused.
    if (accounts_.secondsUntilBox(player.id, box) > kBoxGraceSeconds) return shut();

    // A mission box starts as a debt of its points, and the rewards are added to it below, so that
    // price and prizes are booked as one change.
    Purse change{.missionPoints = isMission ? -kMissionBoxPoints : 0};
    JsonArray rewards;
    for (const DataReward& reward : drawRewards(box, dice_)) {
        change = change + purseWith(reward.type, reward.amount);
        rewards.emplace_back().add("rewardtype", toInt(reward.type)).add("amount", reward.amount);
    }
    const int shutFor = isMission ? kMissionBoxSeconds : kFreeBoxSeconds;
    // The accounts have the last word. If they refuse, the drawn rewards are dropped and the
    // client never sees them, though the dice have moved on.
    if (!accounts_.openBox(player.id, box, shutFor, change)) return shut();
    return accepted().add("type", std::to_string(toInt(box))).add("rewards", rewards);
}

// Ranks accounts and house players together for this season or the last, then sends the top rows
// and the asking player's rank.
JsonObject AccountApi::leaderBoard(const Player& player, const Fields& query) {
    const auto type = static_cast<LeaderBoardType>(query.number("type").value_or(-1));
    const bool isCurrent = type == LeaderBoardType::CurrentSeason;
    if (!isCurrent && type != LeaderBoardType::LastSeason) return refused();

    const std::int64_t now = accounts_.now();
    const std::int64_t season = seasonAt(now) - (isCurrent ? 0 : 1);
    // A past season counts as played to its end, which puts the house players at their final
    // totals and makes the remaining time 0.
    const std::int64_t played = isCurrent ? now % kSeasonSeconds : kSeasonSeconds;
    auto standings = accounts_.standings(season);
    addHouseStandings(standings, season, played);
    // House players were appended after the accounts, and a stable sort keeps that order among
    // equals, so an account stands above a house player with as many trophies.
    std::ranges::stable_sort(standings, std::greater(),
                             [](const Standing& row) { return row.player.trophies; });

    JsonArray users;
    int rank = 0;
    int ownRank = 0;
    // Runs through all standings even when the rows are full, or a player in place 250 would get
    // no rank. Equal trophies still get ranks of their own, and a player who isn't in the
    // standings gets 0.
    for (const auto& [ranked, chips] : standings) {
        ++rank;
        if (ranked.id == player.id) ownRank = rank;
        if (users.size() == kLeaderBoardRows) continue;
        users.emplace_back()
            .add("userid", ranked.idSeenBy(player.id))
            .add("nickname", ranked.nickname)
            .add("thumbid", ranked.thumbnailId)
            .add("trophy", ranked.trophies)
            .add("balance", chips);
    }
    return accepted()
        .add("type", std::to_string(toInt(type)))
        .add("remaintime", kSeasonSeconds - played)
        .add("myrank", ownRank)
        .add("users", users);
}

// Rows keep the order in which the accounts give them. A player without any gets an empty list,
// not a refusal.
JsonObject AccountApi::history(const Player& player, const Fields&) {
    JsonArray history;
    for (const DataTournamentHistory& row : accounts_.historyOf(player.id, kHistoryRows)) {
        history.emplace_back()
            .add("channel", std::to_string(row.channel))
            .add("rank", row.rank)
            .add("pa", row.prize)
            .add("trophy", row.trophy)
            .add("date", row.date);
    }
    return accepted().add("history", history);
}

}  // namespace baccarat::server
