// The payout. Which areas win and what each player gets both come from the server; the chips only show it.
#include <utility>

#include "core/GameManager.h"
#include "core/KvUtils.h"
#include "engine/base/Random.h"
#include "net/NetworkManager.h"
#include "panels/UserLayer.h"
#include "table/BetZone.h"
#include "table/GameScene.h"
#include "table/ItemButton.h"
#include "table/TableLayout.h"

namespace baccarat {

using namespace table;

namespace {

constexpr float kPayStageSeconds = 1.5f;
constexpr float kSecondsPerPayChip = 0.05f;
constexpr Vec2 kSeatToPayLabel{0, -55};

std::optional<BetType> winnerOf(const DataResult& result) {
    if (result.playerWin) return BetType::Player;
    if (result.bankerWin) return BetType::Banker;
    if (result.tie) return BetType::Tie;
    return std::nullopt;
}

const char* winSound(BetType winner) {
    if (winner == BetType::Tie) return "game_win_tie";
    return winner == BetType::Player ? "game_win_player" : "game_win_banker";
}

/// How far above the winning chip its `level`th pay chip lies, a little untidily.
Vec2 heightInPile(int level) {
    return {0, 4 + 5 * level + random::below(4)};
}

// A chip's own steps run on the chip, so they end with it if it is cleared away meanwhile.

Action leave(BetZone& zone, const Chip* chip) {
    return call([&zone, chip] { zone.removeChipEffectOne(chip); });
}

void sweepToHouse(BetZone& zone, Chip* chip) {
    const auto wait = [] { return delay(0.1f); };
    chip->run(sequence(wait(), tintTo(0.3f, {200, 200, 200})));
    chip->run(sequence(wait(), scaleTo(0.6f, 0, Ease::QuinticIn)));
    chip->run(sequence(wait(), moveTo(0.6f, zone.getHousePoint(), Ease::QuinticIn), leave(zone, chip)));
}

void jumpHome(BetZone& zone, Chip* chip, Listener<> onArrival) {
    const float seconds = 0.4f + 0.1f * static_cast<float>(random::below(5));
    chip->run(sequence(jumpTo(seconds, chip->getPosDestin(), 70), call(std::move(onArrival)), fadeOut(0.3f),
                       leave(zone, chip)));
}

}  // namespace

void GameScene::payToWinners() {
    // The table is about to be rebuilt from the server's state.
    if (network().getIsPauseSocket()) return;

    setVisibleCountDownTimer(false);
    run(after(showWinningZones(), [this] { payMoneyToUsers(); }));
    showWinningSeats();
    updateItemUseStatus(getIsExistBetAmountSelfTotal());
    network().emitBalanceSelf();
    if (!game().getIsForegroundProcessing()) {
        addResultToScoreBoard(dataResult_, false);
        unshownPayouts_ = game().getDataPayAmounts();
    }
    if (countTournament_ <= 1) return;
    for (UserLayer* seat : getUserLayersAll()) seat->clearMarkTournamentGrade();
}

void GameScene::setBetZoneWin(BetType type) {
    zoneOf(type).setIsWin(true);
}

/// Returns how long the areas' effects last.
float GameScene::showWinningZones() {
    if (const auto winner = winnerOf(dataResult_)) {
        playEffect(winSound(*winner));
        setBetZoneWin(*winner);
    }
    if (dataResult_.playerPair) setBetZoneWin(BetType::PlayerPair);
    if (dataResult_.bankerPair) setBetZoneWin(BetType::BankerPair);

    float seconds = 0;
    for (BetZone* zone : betZones_) {
        if (zone->getIsWin()) seconds = zone->runEffectWin();
    }
    return seconds;
}

void GameScene::showWinningSeats() {
    for (const DataPayAmount& pay : game().getDataPayAmounts()) {
        UserLayer* seat = findUserLayer(pay.userId);
        if (!seat) continue;
        if (pay.amount > 0) seat->runEffectWinBackLight();
        seat->runEffectThumbnail(pay.amount > 0);
    }
}

/// On a tie the stakes on Player and Banker go back to their owners.
bool GameScene::isPush(const BetZone& zone) const {
    return winnerOf(dataResult_) == BetType::Tie && betSideOf(zone.getBetType()) != BetSide::None;
}

void GameScene::payMoneyToUsers() {
    for (BetZone* zone : betZones_) {
        if (isPush(*zone)) continue;
        if (!zone->getIsWin()) {
            runEffectPayChip(*zone, false);
            zone->runEffectLose();
        }
        playEffect("game_throb");
    }
    const auto stackAll = [this] {
        for (BetZone* zone : betZones_) stackPayChips(*zone);
    };
    run(sequence(after(kPayStageSeconds, stackAll), after(kPayStageSeconds, [this] { settle(); })));
}

/// Every chip that the house has left on the area gets its winnings piled on top.
void GameScene::stackPayChips(BetZone& zone) {
    for (Chip* chip : zone.getChipEffects()) {
        for (int level = 0; level < zone.getPayChipCount(); ++level) {
            chip->run(after(kSecondsPerPayChip * static_cast<float>(level), [this, &zone, chip, level] {
                const ChipStake winnings{.userId = chip->getUserId(),
                                         .posZone = chip->getPosZone() + heightInPile(level),
                                         .posDestin = chip->getPosDestin()};
                runEffectBet(zone, chip->getChipType(), winnings, true);
            }));
        }
    }
}

void GameScene::settle() {
    Amount ownWin = 0;
    for (BetZone* zone : betZones_) {
        if (!zone->getIsWin() && !isPush(*zone)) continue;
        ownWin = addAmounts(ownWin, zone->getIsWin() ? zone->getWinMoney() : zone->getBetMoneySelfTotal());
        runEffectPayChip(*zone, true);
    }

    unshownPayouts_.clear();
    for (const DataPayAmount& pay : game().getDataPayAmounts()) {
        if (pay.amount > 0) payWinAmount(pay);
    }

    if (itemButtonX2_->getIsSelected() && ownWin > 0) runEffectItem(ItemType::Double);
    if (itemButton75_->getIsSelected() && getIsExistBetAmountSelfTotal()) runEffectItem(ItemType::Insurance);
    deselectItems();
}

void GameScene::runEffectPayChip(BetZone& zone, bool toOwner) {
    const std::vector<Chip*> chips = zone.getChipEffects();
    if (!chips.empty()) playEffect("coins_distribute");
    for (Chip* chip : chips) {
        const std::string& owner = chip->getUserId();
        if (!game().isExistDataUser(owner)) {
            zone.removeChipEffectOne(chip);
            continue;
        }
        chip->setZOrder(kFrontZ);
        if (toOwner) {
            jumpHome(zone, chip, [this, owner] {
                if (UserLayer* seat = findUserLayer(owner)) seat->runEffectPayChip();
            });
        } else {
            sweepToHouse(zone, chip);
        }
    }
}

void GameScene::payWinAmount(const DataPayAmount& pay) {
    UserLayer* seat = findUserLayer(pay.userId);
    if (!seat) return;
    seat->addPayAmount(pay.amount, true);
    runEffectPayLabel(seat->position() + kSeatToPayLabel, pay.amount);
    if (seat != userLayerSelf_) return;
    updateBalanceSelf(seat->getBuyIn());
    updateChipAllInBalance();
}

void GameScene::runEffectPayLabel(Vec2 point, Amount amount) {
    bg_->add(floatingAmount(amount > 0, KvUtils::toStringMax4Digit(amount)), point, kFrontZ);
}

/// A table that joined at the very end of betting runs late, and the next round can cut its payout short. The
/// seats must get their chips all the same, or a winner would count as busted.
void GameScene::creditUnshownPayouts() {
    for (const DataPayAmount& pay : std::exchange(unshownPayouts_, {})) {
        if (UserLayer* seat = findUserLayer(pay.userId)) seat->addPayAmount(pay.amount, false);
    }
}

}  // namespace baccarat
