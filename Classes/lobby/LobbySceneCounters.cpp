// The top of the lobby: the player's avatar, the five counters and the gains that float up from them.
#include "core/Avatar.h"
#include "core/CommonImages.h"
#include "core/CommonTextBalloon.h"
#include "core/GameManager.h"
#include "core/KvUtils.h"
#include "engine/render/ParticleSystem.h"
#include "lobby/LobbyScene.h"

namespace baccarat {
namespace {

constexpr char kTrophyPlate[] = "ui/lobby/lobby_bg_trophy.png";
constexpr char kPlate[] = "ui/lobby/lobby_btn_resource_bg.png";

/// Between two figures that float from one counter.
constexpr float kNextGainSeconds = 0.8f;

/// Between the screen's edge and the counters; a longer nickname shrinks to it.
constexpr float kNicknameRoom = 136;

/// A counter's plate, and the balloon below it that explains the counter.
struct Counter {
    const char* image;
    Vec2 position;
    const char* balloonKey;
    BallonType tail;
    Vec2 balloonAnchor;
    // Sideways distance from the plate to the balloon's anchor. The trophy plate at x 542 puts it
    // at 362, the chip plate at 217 puts it at 327.
    float balloonShift;
};

constexpr std::array<Counter, 5> kCounters{{
    {kTrophyPlate, {542, 1095}, "desc_bubble_trophy", BallonType::TopRight, kAnchorTopLeft, -180},
    {kPlate, {217, 1037}, "desc_bubble_2x", BallonType::TopLeft, kAnchorTopLeft, -110},
    {kPlate, {372, 1037}, "desc_bubble_75", BallonType::TopLeft, kAnchorTopLeft, -110},
    {kPlate, {217, 1095}, "desc_bubble_chip", BallonType::TopRight, kAnchorTopRight, 110},
    {kPlate, {372, 1095}, "desc_bubble_gold", BallonType::TopRight, kAnchorTopRight, 110},
}};

// Where a change in each property floats up. Mission points have no plate in kCounters, and their
// figure rises near the bottom of the screen instead.
Vec2 effectPosition(PropertyType type) {
    switch (type) {
        case PropertyType::Chips: return {245, 1093};
        case PropertyType::Gold: return {397, 1093};
        case PropertyType::DoubleItem: return {245, 1037};
        case PropertyType::InsuranceItem: return {397, 1037};
        case PropertyType::Trophy: return {563, 1094};
        case PropertyType::MissionPoints: return {582, 60};
    }
    // Reached only by a value outside the cases above, which all return.
    log::warning("Bad property type!!!");
    return {};
}

}  // namespace

void LobbyScene::setupCounters() {
    for (const Counter& counter : kCounters) {
        Button* plate = add(stillButton(counter.image), counter.position);
        // Capturing the counter by reference works beyond the loop because kCounters has static
        // storage. The plate is captured as a pointer by value.
        plate->onPress(thenClick([&counter, plate] {
            CommonTextBalloon::toggle(desc(counter.balloonKey), counter.tail, counter.balloonAnchor,
                                      counter.position + Vec2{counter.balloonShift, -28}, plate);
        }));
    }
}

void LobbyScene::setupMark() {
    add(scaled(0.7f, sprite(kTrophyIcon)), {483, 1095});
    add(scaled(0.43f, sprite(kDoubleItemIcon)), {175, 1039});
    add(scaled(0.43f, sprite(kInsuranceItemIcon)), {325, 1038});
    add(scaled(0.75f, sprite(kChipIcon)), {174, 1093});
    add(scaled(0.75f, sprite(kGoldIcon)), {328, 1095});
    markBadgeInbox_ = add(sprite("ui/lobby/lobby_btn_inbox_dot.png"), {560, 1047});
    // The badge must exist first, as this call sets its visibility at once.
    updateMarkBadgeInbox();
}

void LobbyScene::setupLabels() {
    // Anchored at the right end, so a longer number grows to the left and its last digit keeps its
    // place on the plate.
    const auto addCount = [this](Vec2 rightEnd) {
        return add(anchored(kAnchorRight, label("", {.size = 23})), rightEnd);
    };
    labelTrophy_ = addCount({588, 1094});
    labelItem2x_ = addCount({284, 1038});
    labelItem75_ = addCount({438, 1038});
    labelChip_ = addCount({284, 1094});
    labelGold_ = addCount({438, 1094});
    // Comes last because it writes to all five labels.
    updateCounters();
}

void LobbyScene::setupUserLayerSelf() {
    add(scaled(0.6f, sprite(kAvatarPlate)), {73, 1071});
    // The picture comes from updateButtonThumbnail, which can also be called by itself when the
    // avatar changes.
    btnThumbnail_ = add(scaled(0.6f, stillButton("")), {73, 1084});
    btnThumbnail_->onPress(thenClick([] {
        CommonTextBalloon::closeTextBalloon();
        game().showUserInfoPopup(game().getDataUserSelf().userId, true);
    }));
    updateButtonThumbnail();
    labelNickname_ = add(label("", {.font = Font::Regular, .size = 19}), {73, 1018});
    updateLabelNickname();
}

// Does more than refresh texts: updateChannelCells may choose a cheaper channel, and it jumps the
// pager to the page, cutting short a scroll in progress. All the parts of the lobby that it
// touches must have been set up.
void LobbyScene::updateLabelUserStat() {
    updateCounters();
    updateLabelNickname();
    updateChannelCells();
    updateLabelMissionBox();
}

void LobbyScene::updateCounters() {
    updateLabelTrophy();
    updateLabelItem2x();
    updateLabelItem75();
    updateLabelChip();
    updateLabelGold();
}

void LobbyScene::updateLabelTrophy() {
    labelTrophy_->setText(KvUtils::toString1000Digit(game().getDataUserSelf().trophy));
}

void LobbyScene::updateLabelItem2x() {
    labelItem2x_->setText(KvUtils::toStringCounter(game().getDataUserSelf().doubleItems));
}

void LobbyScene::updateLabelItem75() {
    labelItem75_->setText(KvUtils::toStringCounter(game().getDataUserSelf().insuranceItems));
}

void LobbyScene::updateLabelChip() {
    labelChip_->setText(KvUtils::toStringCounter(game().getDataUserSelf().balance));
}

void LobbyScene::updateLabelGold() {
    labelGold_->setText(KvUtils::toStringCounter(game().getDataUserSelf().gold));
}

void LobbyScene::updateLabelNickname() {
    labelNickname_->setText(game().getDataUserSelf().nickname);
    // Has to follow setText, because the width to be shrunk is that of the new name.
    shrinkToWidth(*labelNickname_, kNicknameRoom);
}

void LobbyScene::updateButtonThumbnail() {
    btnThumbnail_->setImage(avatarImage(game().getDataUserSelf().thumbnailId));
}

void LobbyScene::updateMarkBadgeInbox() {
    markBadgeInbox_->setVisible(game().getIsShowBadgeInbox());
}

// Shows one figure at a time for each property type. If 100, 50 and 20 arrive together for chips,
// 100 rises at once, 50 after 0.8 seconds and 20 after 1.6. Different types have separate entries
// in gainsRising_ and do not wait for each other. With isMax set, the amount is ignored and the
// queue is left alone.
void LobbyScene::runEffectChangePropertyAmount(PropertyType type, Amount amount, bool isMax) {
    const Vec2 position = effectPosition(type);
    if (isMax) {
        // It waits for the gain that may float up from the same place.
        constexpr float kWaitSeconds = 1;
        add(floatingText(desc("desc_lobby_max"), {255, 106, 0}, kWaitSeconds), position);
        return;
    }
    // A figure that comes while another rises from the same counter follows it, so that each can be read.
    auto& [rising, next] = gainsRising_[type];
    if (rising) return next.push_back(amount);
    rising = true;
    add(make<ParticleSystem>("ui/effect/effect_resource.plist"), position);
    // Zero is treated like a loss here, since only an amount above 0 passes true.
    add(floatingAmount(amount > 0, KvUtils::toStringCounter(amount)), position);
    run(after(kNextGainSeconds, [this, type] {
        auto& [stillRising, waiting] = gainsRising_[type];
        // Cleared before the call below. Otherwise that call would find a figure still rising and
        // put its amount back in the queue, and nothing more would float.
        stillRising = false;
        if (waiting.empty()) return;
        // Copied out first, because pop_front destroys the element.
        const Amount following = waiting.front();
        waiting.pop_front();
        // This sets the flag again and starts the next wait, so the chain goes on until the queue
        // is empty.
        runEffectChangePropertyAmount(type, following, false);
    }));
}

}  // namespace baccarat
