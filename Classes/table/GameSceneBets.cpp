// Bets: the local player's, which show at once and are then sent, and those that the server reports.
#include <algorithm>

#include "core/GameManager.h"
#include "engine/base/Random.h"
#include "model/RoomId.h"
#include "net/NetworkManager.h"
#include "panels/UserLayer.h"
#include "table/BetZone.h"
#include "table/ChipRow.h"
#include "table/GameScene.h"
#include "table/StakeLabel.h"
#include "table/TableLayout.h"

namespace baccarat {

using namespace table;

namespace {

constexpr Vec2 kOwnChipsHome = kOwnSeat + Vec2{0, 45};
constexpr Vec2 kSeatToChipsHome{0, -80};

constexpr Vec2 kDropHeight{0, 20};
constexpr float kDropSeconds = 0.2f;
constexpr float kSlowDropSeconds = 0.3f;

/// More would only hide one another, and a flood of bets must not become a flood of nodes.
constexpr std::size_t kChipsOfFullArea = 2 * kMostChipsPerBet;

/// So that repeated taps do not hide their chips under one another.
Vec2 nearTap(Vec2 point) {
    constexpr int kReach = 10;
    return point + Vec2{random::below(2 * kReach) - kReach, random::below(2 * kReach) - kReach};
}

}  // namespace

Amount GameScene::getBetAmountSelfRound() const {
    Amount sum = 0;
    for (const BetZone* zone : betZones_) sum = addAmounts(sum, zone->getBetMoneySelfTotal());
    return sum;
}

void GameScene::onBetZoneTapped(BetZone& zone, Vec2 point) {
    const Amount amount = chipScrollView_->getBetAmountPerTap();
    if (!isBetEnable_ || !canBet(zone, amount)) return;
    dropOwnChip(zone, {chipScrollView_->getSelectedChipType(), amount}, nearTap(point));
    betMoneyToZone(zone, amount);
}

bool GameScene::canBet(const BetZone& zone, Amount amount) const {
    if (amount <= 0 || amount > balanceSelf_ || !zone.getIsBetEnable() || checkBetToOpponent(zone)) {
        return false;
    }
    return game().isTournament() ||
           addAmounts(zone.getBetMoneySelfTotal(), amount) <= getMaxBetForClassicMode();
}

/// Nobody may back Player and Banker at once.
bool GameScene::checkBetToOpponent(const BetZone& zone) const {
    const BetType type = zone.getBetType();
    return betSideOf(type) != BetSide::None && zoneOf(opponentOf(type)).getBetMoneySelfTotal() != 0;
}

Amount GameScene::getMaxBetForClassicMode() {
    return game().isTournament() ? 0 : classicBetLimits(game().getRoomIdCurrent()).maximum;
}

/// Books and sends a bet that `canBet` allows. The server does not confirm it, and a refusal undoes nothing.
void GameScene::betMoneyToZone(BetZone& zone, Amount amount) {
    zone.addBetMoney(amount);
    updateLabelBetAmount(zone.getBetType(), amount, true);
    updateBetAmountSelf(zone.getBetType(), amount);
    network().emitBetting(zone.getBetType(), amount, false);
    updateButtonAndBg(GameMode::Betting);
}

void GameScene::dropOwnChip(BetZone& zone, ChipShare share, Vec2 point) {
    runEffectBet(zone, share.type, {game().getDataUserSelf().userId, share.amount, point, kOwnChipsHome},
                 false);
}

void GameScene::updateUserBetInfo(const std::string& userId, BetType type, Amount amount, bool includeSelf) {
    if (std::ranges::count(kBetTypes, type) == 0) return log::assertFailed("Bad bet type!!!");

    const bool isSelf = game().isSelf(userId);
    // The echo of an own bet, which has shown since it was placed.
    if (isSelf && !includeSelf) return updateUserLayerMarkBigBetter();

    Amount stack = 0;
    if (isSelf) {
        updateBetAmountSelf(type, amount);
        zoneOf(type).addBetMoney(amount);
    } else if (UserLayer* seat = findOtherUserLayer(userId)) {
        stack = seat->getBuyIn();
        seat->addBetAmount(betSideOf(type), amount);
    }
    updateUserLayerMarkBigBetter();
    updateLabelBetAmount(type, amount, isSelf);
    showReportedChips(userId, zoneOf(type), amount, stack);
}

/// `stack` is what the player held before the bet. A negative amount takes all of the player's chips back.
void GameScene::showReportedChips(const std::string& userId, BetZone& zone, Amount amount, Amount stack) {
    if (amount < 1) {
        if (addAmounts(zone.getBetMoneyOf(userId), amount) == 0) return zone.clearBetMoney(userId);
        return log::debug("A clear of {} does not match the chips on the area", amount);
    }
    if (zone.getChipEffects().size() >= kChipsOfFullArea) return zone.raiseLastChipOf(userId, amount);
    bettingDevidedByChipType(userId, zone, amount, stack);
}

void GameScene::bettingDevidedByChipType(const std::string& userId, BetZone& zone, Amount amount,
                                         Amount stack) {
    const ChipValues& values = chipValuesOf(game().getChannelIdCurrent());
    for (const ChipShare& share : chipsForBet(amount, stack, values)) bettingOnce(userId, zone, share);
}

void GameScene::bettingOnce(const std::string& userId, BetZone& zone, ChipShare share) {
    const UserLayer* seat = findUserLayer(userId);
    const Vec2 home = seat ? seat->position() + kSeatToChipsHome : kSpectators;
    runEffectBet(zone, share.type, {userId, share.amount, zone.getBettingEnablePoint(), home}, false);
}

void GameScene::runEffectBet(BetZone& zone, ChipType type, const ChipStake& stake, bool isSlow) {
    Chip* chip = bg_->add(Chip::createWithChipType(type, true), stake.posZone + kDropHeight);
    chip->setStake(stake);
    chip->run(moveTo(isSlow ? kSlowDropSeconds : kDropSeconds, stake.posZone, Ease::CubicInOut));
    zone.addChipEffect(chip);
    playEffect("chip_bet");
}

/// Moves chips from the local player's balance to the seat's bet, or back for a negative amount.
void GameScene::updateBetAmountSelf(BetType type, Amount amount) {
    updateBalanceSelf(subtractAmounts(balanceSelf_, amount));
    userLayerSelf_->addBetAmount(betSideOf(type), amount);
    updateChipAllInBalance();
}

void GameScene::updateBalanceSelf(Amount amount) {
    balanceSelf_ = amount;
    chipScrollView_->updateChipEnableAndSelectChip(amount);
}

void GameScene::updateChipAllInBalance() {
    chipScrollView_->updateChipAllInBalance(userLayerSelf_->getBuyIn());
}

void GameScene::updateLabelBetAmount(BetType type, Amount amount, bool isSelf) {
    if (betSideOf(type) != BetSide::None) labelsBetAmountTotal_[betIndex(type)]->addAmount(amount);
    if (isSelf) labelsBetAmountSelf_[betIndex(type)]->addAmount(amount);
    setVisibleLabelBetAmount();
}

void GameScene::resetLabelBetAmount(bool keepOthers) {
    for (std::size_t i = 0; i < labelsBetAmountTotal_.size(); ++i) {
        StakeLabel* total = labelsBetAmountTotal_[i];
        total->setAmount(keepOthers ? subtractAmounts(total->amount(), labelsBetAmountSelf_[i]->amount())
                                    : 0);
    }
    for (StakeLabel* own : labelsBetAmountSelf_) own->setAmount(0);
    setVisibleLabelBetAmount();
}

/// Shows the amounts that are not 0. The side that the player has backed also colours the seat, and the other
/// side looks closed.
void GameScene::setVisibleLabelBetAmount() {
    for (StakeLabel* total : labelsBetAmountTotal_) total->setVisible(total->amount() != 0);
    for (StakeLabel* own : labelsBetAmountSelf_) own->setVisible(own->amount() != 0);

    BetSide backed = BetSide::None;
    for (const BetType type : {BetType::Banker, BetType::Player}) {
        if (labelsBetAmountSelf_[betIndex(type)]->amount() != 0) backed = betSideOf(type);
    }
    userLayerSelf_->updateBetSideMark(backed);
    zoneOf(BetType::Player).runEffectEnable(backed != BetSide::Banker);
    zoneOf(BetType::Banker).runEffectEnable(backed != BetSide::Player);
}

}  // namespace baccarat
