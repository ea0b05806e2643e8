// What the game does with each HTTP answer but that of the login.
#include <algorithm>
#include <array>

#include "core/CommonToast.h"
#include "core/GameManager.h"
#include "core/Views.h"
#include "engine/base/Log.h"
#include "model/Products.h"
#include "net/Answers.h"
#include "net/NetworkManager.h"
#include "sdk/Tapjoy.h"

namespace baccarat {
namespace {

/// What the analytics call a product that is bought with gold.
struct AnalyticsLabel {
    std::string_view productId;
    const char* text;
};

constexpr std::array<AnalyticsLabel, 5> kAnalyticsLabels{{
    {"chip_10k", "10k"},
    {"chip_50k", "50k"},
    {"chip_200k", "200k"},
    {kDoubleItemId, "item_2x"},
    {kInsuranceItemId, "item_75"},
}};

void reportPurchase(const char* eventName, ProductType type, const std::string& productId) {
    if (GameManager::getProductType(productId) != type) return;
    const auto label = std::ranges::find(kAnalyticsLabels, productId, &AnalyticsLabel::productId);
    Tapjoy::trackEvent("Lobby", eventName, label == kAnalyticsLabels.end() ? "" : label->text, "");
}

bool isOk(const Verdict& verdict) {
    return verdict.outcome == Outcome::Ok;
}

bool isOk(const std::optional<Verdict>& verdict) {
    return verdict && isOk(*verdict);
}

template <class Answer>
std::optional<Verdict> verdictOf(const std::optional<Answer>& answer) {
    return answer ? std::optional(answer->verdict) : std::nullopt;
}

std::vector<Gain> gainsOf(const std::vector<DataReward>& rewards) {
    std::vector<Gain> gains;
    gains.reserve(rewards.size());
    for (const DataReward& reward : rewards) gains.push_back({reward.type, reward.amount});
    return gains;
}

}  // namespace

void NetworkManager::parseUserInfo(const std::string& body) {
    const auto user = getDataUserWithData(body);
    // The profile that was asked for does not open, and the player hears why.
    if (!user) return CommonToast::showDesc("desc_toast_connection_failed");
    if (game().isSelf(user->userId)) game().setDataUserSelfFromServer(*user);
    if (askerShows_) notify(userInfoListener_, *user);
}

std::optional<Verdict> NetworkManager::parseMessages(const std::string& body, Provisional& shown) {
    const auto inbox = read<InboxAnswer>(body);
    if (!inbox) return std::nullopt;
    if (inbox->refused) return Verdict{Outcome::Error};
    accept(shown);
    game().clearDataNotices();
    for (const DataNotice& notice : inbox->notices) game().addDataNotice(notice);
    game().clearDataPresents();
    for (const DataPresent& present : inbox->presents) game().addDataPresent(present);
    // Whenever the answer comes, the lobby's dot says whether anything waits.
    if (auto* lobby = runningScene<LobbyView>()) lobby->updateMarkBadgeInbox();
    notify(messagesListener_);
    return Verdict{Outcome::Ok};
}

std::optional<Verdict> NetworkManager::parseReceiveGift(const std::string& body, Provisional& shown) {
    const auto verdict = read<Verdict>(body);
    if (!isOk(verdict)) return verdict;
    accept(shown);
    emitBalanceSelf();
    return verdict;
}

std::optional<Verdict> NetworkManager::parseBuyProduct(const std::string& body, Provisional& shown) {
    const auto answer = read<PurchaseAnswer>(body, "productid");
    if (!answer) return std::nullopt;
    const Outcome outcome = answer->verdict.outcome;
    if (outcome == Outcome::Error) CommonToast::showDesc("desc_toast_purchase_failure");
    if (outcome != Outcome::Ok) return answer->verdict;

    // The gold is what the server says it paid for, which the request's own product may not be.
    const DataProduct* product = findProduct(answer->productId);
    shown.gains.clear();
    if (product && product->type == ProductType::GoldPack) {
        shown.gains = {{PropertyType::Gold, product->amount}};
    }
    accept(shown);
    emitBalanceSelf();
    CommonToast::showDesc("desc_toast_purchase_success");
    return answer->verdict;
}

std::optional<Verdict> NetworkManager::parseBuyChip(const std::string& body, Provisional& shown) {
    const auto answer = read<PurchaseAnswer>(body, "productid");
    if (!answer || !isOk(answer->verdict)) return verdictOf(answer);
    accept(shown);
    emitBalanceSelf();
    notify(buyChipListener_);
    reportPurchase("buychips", ProductType::Chips, answer->productId);
    return answer->verdict;
}

std::optional<Verdict> NetworkManager::parseBuyItem(const std::string& body, Provisional& shown) {
    const auto answer = read<PurchaseAnswer>(body, "itemid");
    if (!answer || !isOk(answer->verdict)) return verdictOf(answer);
    accept(shown);
    emitBalanceSelf();
    notify(buyItemListener1_);
    // The table's slots stay set for the whole table, so only the slot of the item bought completes.
    if (answer->productId == kDoubleItemId) notify(buyItemListener2_);
    if (answer->productId == kInsuranceItemId) notify(buyItemListener3_);
    reportPurchase("buyitem", ProductType::Item, answer->productId);
    return answer->verdict;
}

std::optional<Verdict> NetworkManager::parseReqReward(const std::string& body, Provisional& shown) {
    const auto answer = read<RewardAnswer>(body);
    if (!answer) return std::nullopt;
    if (!isOk(answer->verdict)) {
        // A box that stays shut counts down again from what the server holds, where it says so.
        game().setRemainTimesFromRefusal(shown.boxTaps, answer->freeBoxSeconds, answer->missionBoxSeconds);
        return answer->verdict;
    }
    // What a box gives, only its answer says. A running lobby shows the box open once nothing covers it, and
    // the show holds the rewards' floats until it ends; without a lobby they wait for the next.
    shown.gains = gainsOf(answer->rewards);
    auto* lobby = runningScene<LobbyView>();
    shown.screen = lobby ? lobby->runEffectReward(answer->box, answer->rewards) : nullptr;
    accept(shown);
    emitBalanceSelf();
    return answer->verdict;
}

void NetworkManager::parseLeaderBoard(const std::string& body) {
    const auto answer = read<LeaderBoardAnswer>(body);
    // The board that was asked for does not open, and the player hears why.
    if (!answer) return CommonToast::showDesc("desc_toast_connection_failed");
    if (!answer->found) return;
    const bool isCurrent = answer->season == LeaderBoardType::CurrentSeason;
    if (!isCurrent && answer->season != LeaderBoardType::LastSeason) {
        return engine::log::assertFailed("Bad leader board type!!!");
    }
    game().setLeaderBoard(answer->season, {answer->users, answer->remainingSeconds, answer->myRank});
    opens(isCurrent ? leaderBoardCurrentListener_ : leaderBoardLastListener_);
}

void NetworkManager::parseTournamentHistory(const std::string& body) {
    const auto answer = read<HistoryAnswer>(body);
    if (!answer) return CommonToast::showDesc("desc_toast_connection_failed");
    if (!answer->found) return;
    game().clearDataTournamentHistorys();
    for (const auto& tournament : answer->tournaments) game().addDataTournamentHistorys(tournament);
    opens(tournamentHistoryListener_);
}

std::optional<Verdict> NetworkManager::parseModifyNickname(const std::string& body, Provisional& shown) {
    return parseProfileChange(body, shown);
}

std::optional<Verdict> NetworkManager::parseModifyThumbnail(const std::string& body, Provisional& shown) {
    return parseProfileChange(body, shown);
}

std::optional<Verdict> NetworkManager::parseProfileChange(const std::string& body, Provisional& shown) {
    const auto verdict = read<Verdict>(body);
    if (!isOk(verdict)) return verdict;
    accept(shown);
    CommonToast::showDesc("desc_toast_success");
    // The record that the server now holds, for every screen that shows the name or the avatar. It is asked
    // for again if its answer is lost, and it opens no profile.
    askAgain({.touches = {.record = true}});
    return verdict;
}

}  // namespace baccarat
