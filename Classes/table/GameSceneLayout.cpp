// The table's fixed furniture.
#include "core/CommonImages.h"
#include "core/GameManager.h"
#include "core/KvUtils.h"
#include "model/RoomId.h"
#include "panels/RoadBigLayer.h"
#include "panels/ScoreBoardLayer.h"
#include "table/BetZone.h"
#include "table/Card.h"
#include "table/ChipRow.h"
#include "table/CountDownTimer.h"
#include "table/GameScene.h"
#include "table/StakeLabel.h"
#include "table/TableLayout.h"

namespace baccarat {

using namespace table;

namespace {

// Shared by the card counter and the classic spectator count, so a change here recolours both.
constexpr Color kCounterColor{204, 218, 204};

// In the order of `kBetTypes`.
using BetPlaces = std::array<Vec2, kBetTypes.size()>;
// `setupBetZones` looks a place up with `betIndex`. The array's length follows `kBetTypes`: a new
// bet type without a place here still compiles, and its area lands at {0, 0}.
constexpr BetPlaces kZonePlaces{{{114, 376}, {526, 376}, {320, 370}, {219, 598}, {421, 598}}};
constexpr BetPlaces kOwnStakePlaces{{{119, 300}, {521, 300}, {320, 260}, {220, 533}, {420, 533}}};

}  // namespace

// The other setup methods hang their nodes on `bg_`, so this one has to run first. The picture
// depends on the channel: channel 3 loads "bg_3".
void GameScene::setupBg() {
    bg_ =
        add(anchored(kAnchorBottomLeft, sprite(image(fmt::format("bg_{}", game().getChannelCurrent())))), {});
    bg_->add(sprite(image("round_bg")), {586, 1084});

    // An empty parent for the three card area pictures, so that one `setVisible` shows or hides
    // them together, as `updateButtonAndBg` does for `NoMoreBets`.
    cardAreas_ = bg_->add(hidden(make<Node>()), {}, kFrontZ);
    cardAreas_->add(sprite(image("card_area_bg")), {320, 411});
    cardAreas_->add(sprite(image("card_area_player")), {163, 427});
    cardAreas_->add(sprite(image("card_area_banker")), {477, 427});

    // Stays hidden until `runAnimaTionPlaceYourBet` shows it, `kQuietSeconds` after a board reset.
    animationPlaceYourBet_ = bg_->add(hidden(skeleton("animation_place_your_bet")), {320, 706});
}

void GameScene::setupScoreBoardLayer() {
    // The board must start exactly at `kScoreBoardAway`. `moveScoreBoardLayer` tells open from
    // closed by position alone, and takes any place other than its two ends for a slide under way.
    scoreBoardLayer_ = bg_->add(ScoreBoardLayer::create(), kScoreBoardAway, kFrontZ);
    scoreBoardLayer_->setZoom(0);
    scoreBoardLayer_->onPress(thenClick([this] { moveScoreBoardLayer(); }));

    roadBigLayer_ = bg_->add(RoadBigLayer::createWithRoadMode(RoadMode::TableStrip), {318, 1086});
    roadBigLayer_->onPress(thenClick([this] { moveScoreBoardLayer(); }));
}

void GameScene::setupBetZones() {
    for (const BetType type : kBetTypes) {
        // The same index picks the place and the slot in `betZones_`, so `zoneOf` and the loops
        // over the areas depend on both keeping the order of `kBetTypes`.
        BetZone* zone = bg_->add(BetZone::createWithZoneType(type), kZonePlaces[betIndex(type)]);
        // Captures the pointer by value, because the local variable is gone by the time a tap
        // arrives.
        zone->setBetMoneyListener([this, zone](Vec2 point) { onBetZoneTapped(*zone, point); });
        betZones_[betIndex(type)] = zone;
    }
}

void GameScene::setupLabelBetAmount() {
    const auto addTotal = [this](Color color, std::string_view box, Vec2 position) {
        return bg_->add(make<StakeLabel>(TextStyle{.size = 18, .color = color}, image(box)), position,
                        kCoverZ);
    };
    // Only Player and Banker show the whole table's stakes: index 0 is Player, index 1 is Banker.
    // The player's own stakes below have a label on all the areas.
    labelsBetAmountTotal_ = {addTotal({0, 43, 79}, "effect_area_player_value_bg", {119, 491}),
                             addTotal({112, 0, 0}, "effect_area_banker_value_bg", {521, 491})};

    const TextStyle own{.size = 22, .color = {0, 255, 0}, .outline = {kBlack, 1}};
    for (std::size_t i = 0; i < kBetTypes.size(); ++i) {
        labelsBetAmountSelf_[i] = bg_->add(make<StakeLabel>(own), kOwnStakePlaces[i], kCoverZ);
    }
}

// Has to run before `setupScoreBg`, which reads each hand's `layout`. Assigning whole hands also
// resets the fields not named here, so running it later would lose the score nodes.
void GameScene::setupCardsForResult() {
    player_ = {.side = BetSide::Player, .layout = &kPlayerSide};
    banker_ = {.side = BetSide::Banker, .layout = &kBankerSide};
    for (Hand* hand : hands()) {
        // A reference to the pointer, so that the new card is stored in the hand itself and not in
        // a copy.
        for (Card*& card : hand->cards) {
            card = bg_->add(hidden(Card::createWithCardId(kNoCard)), kDeck, kFrontZ);
        }
    }
}

void GameScene::setupScoreBg() {
    for (Hand* hand : hands()) {
        const char* box = hand == &player_ ? "result_number_base_player" : "result_number_base_banker";
        hand->scoreBg = bg_->add(hidden(sprite(image(box))), hand->layout->points, kFrontZ);
        // The number is a child of its box, so hiding or moving the box takes the number along.
        hand->scoreNumber = hand->scoreBg->add(sprite(scoreImage(0)), hand->scoreBg->centre());
    }
}

void GameScene::setupButtonChips() {
    chipScrollView_ = bg_->add(make<ChipRow>(), {140, 30}, kFrontZ);
    updateChipAllInBalance();
}

void GameScene::setupButtonUI() {
    bg_->add(button(image("btn_lobby")), {51, 1085})->onPress(thenClick([this] {
        // The flag is read at each press, so leaving can be allowed or blocked later without
        // touching the button.
        if (isLeaveEnable_) showGoToLobbyPopUp();
    }));
    bg_->add(button(image("scboard_btn")), {468, 1025})->onPress(thenClick([this] {
        moveScoreBoardLayer();
    }));
}

void GameScene::setupCountDownTimer() {
    countDownTimer_ = bg_->add(hidden(CountDownTimer::create()), {320, 778});
}

void GameScene::setupLabelCountTournament() {
    labelCountTournament_ = bg_->add(hidden(label("", {.size = 40, .color = {255, 208, 90}})), {590, 1095});
    animationWait_ = bg_->add(hidden(skeleton("animation_wait")), kRoundDial);
    runEffectRoundSmall();
}

void GameScene::setupAnimationRoundCurrent() {
    // Lies on the same dial as `animationWait_` and the classic mark, so two of them visible at
    // once would overlap.
    animationRoundSmall_ = bg_->add(hidden(skeleton("animation_round_small")), kRoundDial);
}

void GameScene::setupAnimationSandClocks() {
    for (std::size_t seat = 0; seat < kSeats.size(); ++seat) {
        // The index is the seat's place in `kSeats`, so a clock and its seat share one number.
        sandClocks_[seat] =
            bg_->add(hidden(scaled(0.9f, skeleton("animation_sand_clock"))), kSeats[seat], kSandClockZ);
    }
}

/// The place for a tip. Tips are switched off, so it stays empty and hidden.
void GameScene::setupGameTipRandom() {
    bg_->add(hidden(label("", {.size = 30, .align = Align::Centre})), {320, 758}, kCoverZ);
}

void GameScene::setupBgCover() {
    bgCover_ = bg_->add(hidden(sprite(coverImage(game().getChannelCurrent()))), kCover, kCoverZ);
}

// The prize and the card counter are built for every table; only the buy-in line at the end is for
// tournaments.
void GameScene::setupTournamentStat() {
    iconPrizeMoney_ = bg_->add(scaled(0.6f, sprite(kChipIcon)), {25, 1018});
    labelPrizeMoney_ = bg_->add(
        anchored(kAnchorLeft, scaled(0.5625f, make<BitmapLabel>("", kResultNumberFont))), {46, 1020});
    setVisiblePrizeMoney(false);

    bg_->add(sprite(image("icon_card_deck")), {529, 1018});
    const TextStyle counter{.size = 24, .color = kCounterColor, .letterSpacing = -2, .italic = true};
    labelCountCard_ = bg_->add(anchored(kAnchorRight, label("", counter)), {633, 1018});
    // A full shoe until told otherwise. After a change of shoe,
    // `updateResultsToScoreBoardForReset` lowers it by what the opening hands have used.
    updateCountCard(kShoeSize);

    if (!game().isTournament()) return;
    const std::string buyIn =
        desc("desc_lobby_buy_in") + " " + KvUtils::toStringMKSUnit(game().getBuyInCurrent());
    // Anchored right at the same x as the card counter, so both end at one edge however long the
    // text is.
    bg_->add(anchored(kAnchorRight, label(buyIn, {.size = 19})), {633, 994})->setOpacity(128);
}

void GameScene::setupLabelClassicMinMax() {
    const auto addLimit = [this](std::string_view key, Amount limit, Color color, float y) {
        bg_->add(anchored(kAnchorLeft, text(key, {.size = 18})), {8, y});
        bg_->add(anchored(kAnchorRight, label(KvUtils::toStringMKSUnit(limit), {.size = 18, .color = color})),
                 {120, y});
    };
    // Read once at setup, so the labels do not follow a later change of room.
    const BetLimits limits = classicBetLimits(game().getRoomIdCurrent());
    addLimit("desc_ingame_min", limits.minimum, {92, 102, 132}, 1025);
    addLimit("desc_ingame_max", limits.maximum, {222, 200, 88}, 1003);
}

void GameScene::setupLabelClassicUsers() {
    bg_->add(sprite(image("icon_people")), kSpectators);
    labelCountUsersClassic_ = bg_->add(label("", {.size = 26, .color = kCounterColor}), {591, 945});
}

void GameScene::setupMarkClassic() {
    bg_->add(skeleton("animation_go_classic", "idle", Playback::Loop), kRoundDial);
}

void GameScene::updateLabelCountUsersClassic(int spectators) {
    // The label exists only where `setupLabelClassicUsers` has run; elsewhere the count is
    // dropped.
    if (labelCountUsersClassic_) labelCountUsersClassic_->setText(KvUtils::toString(spectators));
}

}  // namespace baccarat
