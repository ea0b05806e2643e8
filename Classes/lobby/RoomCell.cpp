/*
 * Lays out one room's card and refreshes its labels and road from a DataRoom. Classic rooms and
 * the others share the same labels but fill them differently, so several update methods branch on
 * isClassic_. In a classic room the kind, bet range and colours are worked out from roomId_, not
 * from the arguments passed in. Building comes first and updating after, because the update
 * methods use the child nodes without checking them, apart from the optional labelBet_.
 */
#include "lobby/RoomCell.h"

#include <algorithm>

#include "core/KvUtils.h"
#include "model/Cards.h"
#include "model/HandResults.h"
#include "model/RoomId.h"
#include "model/RoundTiming.h"
#include "panels/RoadBigLayer.h"

namespace baccarat {
namespace {

constexpr Color kHighRollerColor{255, 222, 88};
constexpr Color kWaitingColor{33, 194, 255};
constexpr Color kFinalRoundColor{239, 199, 46};

// The colour is set on each call, so a label that was tinted for an earlier state turns white
// again when no colour is given.
void show(Label* target, const std::string& content, Color color = kWhite) {
    target->setText(content);
    target->setColor(color);
}

std::string betRange(BetLimits limits) {
    return KvUtils::toStringMKSUnit(limits.minimum) + "~" + KvUtils::toStringMKSUnit(limits.maximum);
}

}  // namespace

// isClassic_ is settled here because the setup methods already choose pictures, anchors and labels
// by it.
RoomCell::RoomCell(int channel)
    : Button("ui/lobby/lobby_bg_score_board_ui.png"), isClassic_(channel == kClassicChannel) {}

void RoomCell::init() {
    setupMarks();
    setupLabels();
    setupRoadBigLayer();
    // Must come last: it writes to the labels and the road that the steps above create.
    clearRoomCell();
}

void RoomCell::setupMarks() {
    const auto [w, h] = size();
    add(sprite("ui/lobby/lobby_board_3colors_bg.png"), {122, h - 57});
    add(sprite("ui/lobby/lobby_icon_room_user_count.png"), {w - (isClassic_ ? 190 : 189), h - 59});
    add(sprite("ui/lobby/lobby_icon_card_number.png"), {w - 98, h - 59});
    Sprite* plate =
        sprite(isClassic_ ? "ui/lobby/lobby_room_number_bg_big.png" : "ui/lobby/lobby_room_number_bg.png");
    add(anchored(kAnchorRight, plate), {w - 11, h - 26});
}

void RoomCell::setupLabels() {
    const auto [w, h] = size();
    const TextStyle small{.size = 18};
    // A right-anchored label keeps its right edge in place and grows to the left, so longer
    // numbers do not run into what stands on their right.
    const auto addValue = [this](const TextStyle& style, Vec2 anchor, Vec2 position) {
        return add(anchored(anchor, label("", style)), position);
    };
    labelRound_ = addValue({.size = 30, .letterSpacing = -1}, kAnchorLeft, {11, h - 22});
    labelPlayer_ = addValue(small, kAnchorRight, {151, h - 56});
    labelBanker_ = addValue(small, kAnchorRight, {77, h - 56});
    labelTie_ = addValue(small, kAnchorRight, {225, h - 56});
    labelUser_ = isClassic_ ? addValue(small, kAnchorLeft, {w - 177, h - 59})
                            : addValue(small, kAnchorRight, {w - 145, h - 59});
    labelCardIndex_ = addValue(small, kAnchorRight, {w - 12, h - 59});
    labelRoomNum_ = addValue({.size = 24, .letterSpacing = -1}, kAnchorRight, {w - 18, h - 25});
    add(text("desc_ingame_p_score", small), {97, h - 56});
    add(text("desc_ingame_b_score", small), {23, h - 56});
    add(text("desc_ingame_t_score", small), {171, h - 56});
    // labelBet_ stays null in other rooms, which is why updateLabelUser() tests it before use.
    if (isClassic_) {
        labelBet_ = add(anchored(kAnchorRight, text("desc_lobby_bet", {.size = 24})), {w / 2 + 110, h - 25});
    }
}

void RoomCell::setupRoadBigLayer() {
    roadBigLayer_ = RoadBigLayer::createWithRoadMode(RoadMode::RoomCell);
    roadBigLayer_->setEnabled(false);
    add(anchored(kAnchorCentre, roadBigLayer_), {width() / 2, 55});
}

void RoomCell::updateWithDataRoom(const DataRoom& room) {
    // Stored before the updates below, because a classic room's kind, bet range and colours are
    // derived from it. Set later, they would show the previous room's.
    roomId_ = room.roomId;
    updateScores(room.scoreCard);
    updateLabelRound(room.round);
    updateLabelUser(room.userCount);
    updateLabelCardIndex(room.cardIndex);
    updateLabelRoomNum(roomNumber(roomId_));
}

void RoomCell::clearRoomCell() {
    updateScores({});
    updateLabelRound(0);
    updateLabelUser(0);
    updateLabelCardIndex(0);
    updateLabelRoomNum(0);
}

// The three counts are tallied from the score card itself. "0120" decodes to Player, Banker, Tie,
// Player, which gives 2, 1 and 1. An empty card leaves an empty road and three zeros.
void RoomCell::updateScores(std::string_view scoreCard) {
    const std::vector<DataResult> hands = decodeScoreCard(scoreCard);
    // The whole card is replayed on each update, so the hands of the previous one have to go
    // first.
    roadBigLayer_->reset();
    for (const DataResult& hand : hands) roadBigLayer_->addResult(hand, false);

    const auto count = [&](bool DataResult::*outcome) {
        // The member pointer serves as the projection: each hand is counted when that flag of it
        // is true.
        return static_cast<int>(std::ranges::count(hands, true, outcome));
    };
    updateLabelPlayer(count(&DataResult::playerWin));
    updateLabelBanker(count(&DataResult::bankerWin));
    updateLabelTie(count(&DataResult::tie));
}

// Round 0 shows the waiting text and round kTournamentRounds the final one; other values are
// printed as numbers in white. Classic rooms ignore the round.
void RoomCell::updateLabelRound(int round) {
    if (isClassic_) return showRoomKind();
    if (round == 0) return show(labelRound_, desc("desc_lobby_wait"), kWaitingColor);
    if (round == kTournamentRounds) return show(labelRound_, desc("desc_lobby_finalround"), kFinalRoundColor);
    show(labelRound_, fmt::format("{} {}", desc("desc_lobby_round"), round));
}

void RoomCell::updateLabelPlayer(int count) {
    labelPlayer_->setText(KvUtils::toString(count));
}

void RoomCell::updateLabelBanker(int count) {
    labelBanker_->setText(KvUtils::toString(count));
}

void RoomCell::updateLabelTie(int count) {
    labelTie_->setText(KvUtils::toString(count));
}

void RoomCell::updateLabelUser(int count) {
    // Five players read "5" in a classic room and "5/9" in the others.
    labelUser_->setText(isClassic_ ? KvUtils::toString(count) : fmt::format("{}/{}", count, kTableSeats));
    // The caption's text is fixed but its colour depends on the room, so it is refreshed here, on
    // each update.
    if (labelBet_) labelBet_->setColor(kindColor());
}

void RoomCell::updateLabelCardIndex(int cardIndex) {
    // Shows the cards left rather than the cards dealt: index 100 gives "212/312". The subtraction
    // is done in 64 bits so that an extreme index cannot overflow an int.
    labelCardIndex_->setText(fmt::format("{}/{}", std::int64_t{kShoeSize} - cardIndex, kShoeSize));
}

void RoomCell::updateLabelRoomNum(int number) {
    if (isClassic_) return showBetRange();
    labelRoomNum_->setText(fmt::format("#{}", number));
}

void RoomCell::showRoomKind() {
    // Nothing is known about the room until the first update, so the label is left as it was.
    if (roomId_.empty()) return;
    switch (roomNumber(roomId_)) {
        case kLowRollerRoom: return show(labelRound_, desc("desc_lobby_low_roller"), kindColor());
        case kHighRollerRoom: return show(labelRound_, desc("desc_lobby_high_roller"), kindColor());
        default: log::assertFailed("Bad classic mode room id!!!");
    }
    // Reached only for a room number that is neither of the two kinds; it removes a kind left over
    // from an earlier room.
    labelRound_->setText("");
}

void RoomCell::showBetRange() {
    if (roomId_.empty()) return;
    const BetLimits limits = classicBetLimits(roomId_);
    // A maximum of 0 or less means that there is no range to show, and the label is blanked.
    show(labelRoomNum_, limits.maximum > 0 ? betRange(limits) : "", kindColor());
}

Color RoomCell::kindColor() const {
    return roomNumber(roomId_) == kHighRollerRoom ? kHighRollerColor : kWhite;
}

}  // namespace baccarat
