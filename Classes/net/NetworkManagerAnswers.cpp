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

bool isOk(const std::optional<PlainAnswer>& answer) {
    return answer && answer->outcome == Outcome::Ok;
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

void NetworkManager::parseUserInfo(const std::string& body, const Provisional& /*shown*/) {
    const auto user = getDataUserWithData(body);
    if (!user) return;
    if (game().isSelf(user->userId)) game().setDataUserSelfFromServer(*user);
    notify(userInfoListener_, *user);
}

void NetworkManager::parseMessages(const std::string& body, const Provisional& /*shown*/) {
    const auto inbox = read<InboxAnswer>(body);
    if (!inbox || inbox->refused) return;
    game().clearDataNotices();
    for (const DataNotice& notice : inbox->notices) game().addDataNotice(notice);
    game().clearDataPresents();
    for (const DataPresent& present : inbox->presents) game().addDataPresent(present);
    notify(messagesListener_);
}

void NetworkManager::parseReceiveGift(const std::string& body, const Provisional& shown) {
    if (settle(shown, read<Verdict>(body))) emitBalanceSelf();
}

void NetworkManager::parseBuyProduct(const std::string& body, const Provisional& /*shown*/) {
    const auto answer = read<PurchaseAnswer>(body, "productid");
    if (!answer) return;
    const Outcome outcome = answer->verdict.outcome;
    if (outcome == Outcome::Error) CommonToast::showDesc("desc_toast_purchase_failure");
    if (outcome != Outcome::Ok) return;

    emitBalanceSelf();
    CommonToast::showDesc("desc_toast_purchase_success");
    const DataProduct* product = findProduct(answer->productId);
    if (product && product->type == ProductType::GoldPack) {
        game().addPropertyAmountForEffect(PropertyType::Gold, product->amount);
    }
}

void NetworkManager::parseBuyChip(const std::string& body, const Provisional& shown) {
    const auto answer = read<PurchaseAnswer>(body, "productid");
    if (!settle(shown, verdictOf(answer))) return;
    emitBalanceSelf();
    notify(buyChipListener_);
    reportPurchase("buychips", ProductType::Chips, answer->productId);
}

void NetworkManager::parseBuyItem(const std::string& body, const Provisional& shown) {
    const auto answer = read<PurchaseAnswer>(body, "itemid");
    if (!settle(shown, verdictOf(answer))) return;
    emitBalanceSelf();
    notify(buyItemListener1_);
    // The table's slots stay set for the whole table, so only the slot of the item bought completes.
    if (answer->productId == kDoubleItemId) notify(buyItemListener2_);
    if (answer->productId == kInsuranceItemId) notify(buyItemListener3_);
    reportPurchase("buyitem", ProductType::Item, answer->productId);
}

void NetworkManager::parseReqReward(const std::string& body, const Provisional& shown) {
    const auto answer = read<RewardAnswer>(body);
    // What a box gives, only its answer says. A running lobby shows the box open and floats the rewards as
    // the show ends; without one they wait for the lobby.
    auto* lobby = runningScene<LobbyView>();
    Provisional opened = shown;
    if (answer) opened.gains = gainsOf(answer->rewards);
    opened.screen = lobby ? runningScene() : nullptr;
    if (!settle(opened, verdictOf(answer))) {
        // A box that stays shut counts down again from what the server holds, where it says so.
        if (answer && answer->freeBoxSeconds) game().setRemainTimeFreeBox(*answer->freeBoxSeconds);
        if (answer && answer->missionBoxSeconds) game().setRemainTimeMissionBox(*answer->missionBoxSeconds);
        return;
    }
    if (lobby) lobby->runEffectReward(answer->box, answer->rewards);
    emitBalanceSelf();
}

void NetworkManager::parseLeaderBoard(const std::string& body, const Provisional& /*shown*/) {
    const auto answer = read<LeaderBoardAnswer>(body);
    if (!answer || !answer->found) return;
    const bool isCurrent = answer->season == LeaderBoardType::CurrentSeason;
    if (!isCurrent && answer->season != LeaderBoardType::LastSeason) {
        return engine::log::assertFailed("Bad leader board type!!!");
    }
    game().setLeaderBoard(answer->season, {answer->users, answer->remainingSeconds, answer->myRank});
    notify(isCurrent ? leaderBoardCurrentListener_ : leaderBoardLastListener_);
}

void NetworkManager::parseTournamentHistory(const std::string& body, const Provisional& /*shown*/) {
    const auto answer = read<HistoryAnswer>(body);
    if (!answer || !answer->found) return;
    game().clearDataTournamentHistorys();
    for (const auto& tournament : answer->tournaments) game().addDataTournamentHistorys(tournament);
    notify(tournamentHistoryListener_);
}

void NetworkManager::parseModifyNickname(const std::string& body, const Provisional& /*shown*/) {
    const auto answer = read<PlainAnswer>(body);
    if (!answer) return;
    if (isOk(answer)) confirmProfileChange();
    notify(nicknameModifyCompleteListener_, isOk(answer));
}

void NetworkManager::parseModifyThumbnail(const std::string& body, const Provisional& /*shown*/) {
    if (isOk(read<PlainAnswer>(body))) confirmProfileChange();
}

void NetworkManager::confirmProfileChange() {
    CommonToast::showDesc("desc_toast_success");
    requestDataUser(game().getDataUserSelf().userId);
}

}  // namespace baccarat
