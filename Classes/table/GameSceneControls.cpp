// The four buttons that work on the player's bets as a whole: switch, clear, rebet and double.
#include "core/GameManager.h"
#include "net/NetworkManager.h"
#include "table/BetZone.h"
#include "table/GameScene.h"
#include "table/StakeLabel.h"
#include "table/TableLayout.h"

namespace baccarat {

using namespace table;

namespace {

// The image name is built from the button's name and state, so "clear" and false give
// `btn_clear_disable`, which is then localised. Image and touch state change together so that they
// cannot disagree.
void setButtonEnable(Button* control, std::string_view name, bool enabled) {
    control->setImage(localised(image(fmt::format("btn_{}_{}", name, enabled ? "enable" : "disable"))));
    control->setEnabled(enabled);
}

}  // namespace

void GameScene::setupButtonControl() {
    buttonSwitch_ = addControlButton({262, 54}, [this] { buttonPressSwitch(); });
    buttonClear_ = addControlButton({436, 54}, [this] { buttonPressClear(); });
    buttonRebet_ = addControlButton(kUpperSlot, [this] { buttonPressRebet(RebetType::Rebet); });
    buttonDouble_ = addControlButton(kLowerSlot, [this] { buttonPressRebet(RebetType::Double); });
    buttonRebet_->setVisible(!game().isTournament());
    buttonDouble_->setVisible(!game().isTournament());
    // Reads the zones' totals, so the bet zones have to exist before the buttons are set up.
    updateButtonControl();
}

Button* GameScene::addControlButton(Vec2 position, Listener<> action) {
    Button* control = add(make<Button>(), position, kCoverZ);
    control->setZoom(kSinkingZoom);
    control->onRelease([this, action = std::move(action)] {
        // Checked at release, because betting may close while the finger is still down.
        if (!isBetEnable_) return;
        action();
        updateButtonAndBg(GameMode::Betting);
        playClick();
    });
    return control;
}

void GameScene::updateButtonControl() {
    setButtonEnable(buttonSwitch_, "switch", isBetPlayerOrBanker());
    setButtonEnable(buttonClear_, "clear", getIsExistBetAmountSelfTotal());
    setButtonEnable(buttonRebet_, "rebet", isRebetEnable(RebetType::Rebet));
    setButtonEnable(buttonDouble_, "double", isRebetEnable(RebetType::Double));
}

bool GameScene::isBetPlayerOrBanker() const {
    return zoneOf(BetType::Player).getBetMoneySelfTotal() > 0 ||
           zoneOf(BetType::Banker).getBetMoneySelfTotal() > 0;
}

void GameScene::buttonPressSwitch() {
    if (!isBetPlayerOrBanker()) return;
    // Own bets cannot lie on both sides, so if it is not Banker it is Player. The guard above
    // keeps an empty Player zone from being switched.
    const BetType from =
        zoneOf(BetType::Banker).getBetMoneySelfTotal() > 0 ? BetType::Banker : BetType::Player;
    swapBetMoneyToOpponent(zoneOf(from), zoneOf(opponentOf(from)));
}

void GameScene::swapBetMoneyToOpponent(BetZone& from, BetZone& to) {
    // A list of its own, so the zones can change theirs while it is walked, and the same chips can
    // be removed from the old zone afterwards.
    const std::vector<Chip*> chips = from.getChipEffectsSelf();
    for (Chip* chip : chips) {
        chip->mirror();
        to.addChipEffect(chip);
    }
    from.removeChipEffects(chips);

    const Amount stake = from.getBetMoneySelfTotal();
    // One message moves the whole stake. It names the side being left, and the `true` sets it
    // apart from the bets and clears sent elsewhere.
    network().emitBetting(from.getBetType(), stake, true);
    // The stake is returned before it is placed again. With a balance of 50 and a stake of 100 the
    // balance goes to 150 and back to 50, never to -50.
    updateBetAmountSelf(from.getBetType(), -stake);
    updateBetAmountSelf(to.getBetType(), stake);
    // Exchanges the two totals. `stake` was read earlier, so it survives this overwrite.
    from.setBetMoneySelfTotal(to.getBetMoneySelfTotal());
    to.setBetMoneySelfTotal(stake);
    switchLabelBetAmount(from.getBetType(), stake);
}

void GameScene::switchLabelBetAmount(BetType from, Amount stake) {
    updateLabelBetAmount(from, -stake, true);
    updateLabelBetAmount(opponentOf(from), stake, true);
    for (StakeLabel* total : labelsBetAmountTotal_) total->abbreviate();
}

void GameScene::buttonPressClear() {
    for (BetZone* zone : betZones_) {
        const Amount stake = zone->getBetMoneySelfTotal();
        if (stake > 0) {
            // The server is told of a clear as a negative bet, one message for each zone with a
            // stake.
            network().emitBetting(zone->getBetType(), -stake, false);
            updateBetAmountSelf(zone->getBetType(), -stake);
        }
        zone->clearBetMoneySelf();
    }
    // Other players' bets stay in the totals; only the own share comes off.
    resetLabelBetAmount(true);
}

Amount GameScene::getRebetAmount(BetType bet, RebetType type) const {
    // Multiplied in 64 bits before conversion back to an Amount. A last bet of 300 gives 300 for
    // rebet and 600 for double.
    return toAmount(std::int64_t{betPre_[betIndex(bet)]} * toInt(type));
}

bool GameScene::isRebetEnable(RebetType type) const {
    std::int64_t sum = 0;
    for (const BetType bet : kBetTypes) {
        const Amount amount = getRebetAmount(bet, type);
        // The limit covers what is already on the zone, and zones without a bet last round are
        // passed over. In a tournament the maximum is 0, so the first positive amount ends the
        // check.
        if (amount > 0 &&
            addAmounts(zoneOf(bet).getBetMoneySelfTotal(), amount) > getMaxBetForClassicMode()) {
            return false;
        }
        sum += amount;
    }
    // With 100 and 50 bet last round, double needs a balance of at least 300. No bets last round
    // gives 0 and disables both buttons.
    return sum > 0 && sum <= balanceSelf_;
}

void GameScene::buttonPressRebet(RebetType type) {
    if (!isRebetEnable(type)) return;
    for (BetZone* zone : betZones_) {
        const Amount amount = getRebetAmount(zone->getBetType(), type);
        // Asked again for each zone, since every bet booked here lowers the balance. It also skips
        // zones with nothing to repeat and the side opposite the one now backed.
        if (!canBet(*zone, amount)) continue;
        for (const ChipShare& share : splitIntoChips(amount, chipValuesOf(game().getChannelIdCurrent()))) {
            dropOwnChip(*zone, share, zone->getScatterPoint());
        }
        betMoneyToZone(*zone, amount);
    }
}

}  // namespace baccarat
