// The lobby's free box and mission box: their countdowns, and the show when one opens.
#include <algorithm>

#include "core/CommonTextBalloon.h"
#include "core/GameManager.h"
#include "core/KvUtils.h"
#include "lobby/LobbyScene.h"
#include "lobby/PropertyArt.h"
#include "model/Products.h"
#include "model/Seconds.h"
#include "net/NetworkManager.h"
#include "sdk/Tapjoy.h"

namespace baccarat {
namespace {

constexpr Vec2 kFreeBoxPosition{464, 60};
constexpr Vec2 kMissionBoxPosition{582, 60};
constexpr Vec2 kCaptionOffset{0, -38};

/// The points stand this much to the right of a time, to leave room for their icon.
constexpr Vec2 kPointsShift{10, 0};

/// From the middle of the screen.
constexpr std::array<Vec2, 4> kRewardSlots{{{-129, 279}, {120, 279}, {-129, 212}, {120, 212}}};

// Four rewards appear 1.5, 2.2, 2.9 and 3.6 seconds after the opening starts.
constexpr float kFirstRewardSeconds = 1.5f;
constexpr float kNextRewardSeconds = 0.7f;
constexpr float kFadeSeconds = 0.5f;

// The animation name still gets its language suffix in `play`, while the event name goes to the
// tracking call as it is.
struct BoxNames {
    const char* animation = "";
    const char* event = "";
};

BoxNames namesOf(RequestRewardType box) {
    switch (box) {
        case RequestRewardType::FreeBox: return {"free_box", "freebox"};
        case RequestRewardType::MissionBox: return {"mission_box", "missionbox"};
    }
    log::warning("Bad reward box type: {}", toInt(box));
    return {};
}

// Minutes are rounded down: 119 seconds give "1 m", and 59 give "1 m less" in place of a zero.
std::string minutesText(int seconds) {
    return seconds < kSecondsPerMinute ? "1 m less" : fmt::format("{} m", seconds / kSecondsPerMinute);
}

std::string hoursAndMinutesText(int seconds) {
    if (seconds < kSecondsPerHour) return minutesText(seconds);
    // The remainder is taken before the second division, as both operators bind equally from left
    // to right: 7500 seconds leave 300 after two hours, which gives "2 h 5 m".
    return fmt::format("{} h {} m", seconds / kSecondsPerHour, seconds % kSecondsPerHour / kSecondsPerMinute);
}

// The wait must be over and the points must suffice. The label and the tap both ask here, so the
// box never looks open while a tap would refuse it.
bool isMissionBoxReady() {
    return game().getRemainTimeMissionBox() == 0 &&
           game().getDataUserSelf().missionPoints >= kMissionBoxPoints;
}

void showReward(Node* overlay, const DataReward& reward, Vec2 slot) {
    playEffect("box_item");
    float seconds = 0;
    if (const PropertyArt* art = artOf(reward.type)) {
        const Skeleton* picture =
            overlay->add(skeleton("animation_box_open_resource", art->boxAnimation), slot);
        seconds = picture->duration(art->boxAnimation);
    } else {
        log::assertFailed("Bad property type!!!");
    }
    // The amount appears halfway through the picture's animation, so one of 1 second shows it
    // after 0.5. The reward is captured by value because the action runs after this function has
    // returned, and the overlay runs the action itself, so its pointer stays good.
    overlay->run(after(seconds / 2, [overlay, reward, slot] {
        Label* amount = label(KvUtils::toStringCounter(reward.amount), {.size = 25});
        overlay->add(anchored(kAnchorRight, amount), slot + Vec2{75, 0});
    }));
}

// The fade is run on each child and not on the overlay, which keeps its own opacity until the show
// is removed.
void fadeOutChildren(const Node* overlay) {
    for (const auto& child : overlay->children()) child->run(fadeOut(kFadeSeconds));
}

/// A box's opening, which waits in the lobby until no popup covers it and the openings before it have played.
/// While it is there it holds its rewards' floats; it leaves as its show ends, and they float.
class RewardShow : public Node {
public:
    RewardShow(RequestRewardType box, std::vector<DataReward> rewards)
        : box_(box), rewards_(std::move(rewards)) {}

    /// Plays, unless it has to wait.
    void playIfItsTurn() {
        // The shows queue up as children of the lobby, and only the first of them may play.
        // `isRunning` is tested before `parent()` is used, since a node outside the running tree
        // may have no parent.
        if (started_ || !isRunning() || game().isExistPopUp() ||
            parent()->childOfType<RewardShow>() != this) {
            return;
        }
        // Set before playing, so that neither a later frame nor another direct call can start the
        // show twice.
        started_ = true;
        setUpdating(false);
        play();
    }

private:
    // A waiting show asks for its turn on each frame. One that has started must not go back to
    // asking if it enters again.
    void onEnter() override { setUpdating(!started_); }
    void update(float /*seconds*/) override { playIfItsTurn(); }
    void play();

    RequestRewardType box_;
    std::vector<DataReward> rewards_;
    bool started_ = false;
};

void RewardShow::play() {
    playEffect("box_open");
    // The dark sheet is a button so that it takes the touches meant for the lobby below. It is a
    // child of the show and leaves with it.
    Button* overlay = add(stillButton(kDarkImage), kScreenCentre);
    const BoxNames names = namesOf(box_);
    Tapjoy::trackEvent("Lobby", names.event, 1);
    const std::string opening = localisedAnimation(names.animation);
    const float seconds =
        overlay->add(skeleton("animation_free_box_open", opening), overlay->centre())->duration(opening);

    // There are only four slots, so the loop stops at the fourth reward however long the list is.
    for (std::size_t i = 0; i < std::min(rewards_.size(), kRewardSlots.size()); ++i) {
        const Vec2 slot = overlay->centre() + kRewardSlots[i];
        overlay->run(after(kFirstRewardSeconds + kNextRewardSeconds * i,
                           [overlay, reward = rewards_[i], slot] { showReward(overlay, reward, slot); }));
    }
    // The fade is timed to end with the opening: an animation of 4 seconds starts to fade at 3.5
    // and the show leaves at 4. The lower bound of zero covers an opening shorter than the fade.
    overlay->run(
        sequence(after(std::max(seconds - kFadeSeconds, 0.f), [overlay] { fadeOutChildren(overlay); }),
                 after(kFadeSeconds, [this] {
                     // The removal has to come first, because the show holds back the floats for
                     // as long as it is there. It also hands the turn to the next show. Nothing
                     // after it may use a member, since the removal can destroy this node.
                     removeFromParent();
                     game().runEffectChangePropertyAmountAll();
                 })));
}

}  // namespace

void LobbyScene::RewardBox::showReady() {
    label->setText("");
    button->setImage(fmt::format("ui/lobby/lobby_btn_{}_open.png", name));
    animation->setVisible(true);
    animation->setAnimation(localisedAnimation("run"), Playback::Loop);
}

void LobbyScene::RewardBox::showWaiting(const std::string& caption) {
    label->setText(caption);
    button->setImage(fmt::format("ui/lobby/lobby_btn_{}.png", name));
    animation->setVisible(false);
    // Hiding alone would leave the loop set on the skeleton; `showReady` sets the animation anew
    // when the box opens up again.
    animation->clearTracks();
}

void LobbyScene::setupRewardBoxes() {
    freeBox_ = setupRewardBox("free_box", kFreeBoxPosition);
    actOnRelease(
        freeBox_.button, [this] { onFreeBoxTapped(); }, freeBox_.animation);
    // Needs `freeBox_` to be filled already, as it writes through the button, label and animation
    // pointers.
    updateLabelFreeBox();

    missionBox_ = setupRewardBox("mission_box", kMissionBoxPosition);
    actOnRelease(
        missionBox_.button, [this] { onMissionBoxTapped(); }, missionBox_.animation);
    // The icon must exist before `updateLabelMissionBox` runs, because that call shows or hides it
    // without a null test.
    spriteMissionPoint_ =
        add(sprite("ui/common/common_icon_mission_point_dark.png"), kMissionBoxPosition + Vec2{-32, -39});
    updateLabelMissionBox();
}

LobbyScene::RewardBox LobbyScene::setupRewardBox(const std::string& name, Vec2 position) {
    // The open image is just a start: the update that follows in `setupRewardBoxes` sets the one
    // that fits the box's state.
    Button* box = add(button(fmt::format("ui/lobby/lobby_btn_{}_open.png", name)), position);
    return {.name = name,
            .button = box,
            .label = add(label("", {.size = 20, .color = {15, 31, 60}}), position + kCaptionOffset),
            .animation = box->add(skeleton("animation_btn_" + name), box->centre())};
}

void LobbyScene::updateLabelFreeBox() {
    const int seconds = game().getRemainTimeFreeBox();
    if (seconds == 0) return freeBox_.showReady();
    freeBox_.showWaiting(minutesText(seconds));
}

void LobbyScene::updateLabelMissionBox() {
    const int seconds = game().getRemainTimeMissionBox();
    // The box has three states: still waiting, which shows a time; waited out but short of points,
    // which shows the points with their icon; and ready, which shows no caption.
    const bool lacksPoints = seconds == 0 && !isMissionBoxReady();
    spriteMissionPoint_->setVisible(lacksPoints);
    if (isMissionBoxReady()) return missionBox_.showReady();

    // Set on each update and not only when the shift applies, or a time that follows the points
    // would keep their offset. The ready state skips this because its caption is empty.
    missionBox_.label->setPosition(kMissionBoxPosition + kCaptionOffset +
                                   (lacksPoints ? kPointsShift : Vec2{}));
    missionBox_.showWaiting(
        lacksPoints ? fmt::format("{}/{}", game().getDataUserSelf().missionPoints, kMissionBoxPoints)
                    : hoursAndMinutesText(seconds));
}

void LobbyScene::onFreeBoxTapped() {
    if (game().getRemainTimeFreeBox() != 0) {
        // These buttons give `actOnRelease` nothing to run on pressing, unlike the menu entries.
        // If the press closed the balloon, the toggle on release would open it again and a second
        // tap could not dismiss it.
        return CommonTextBalloon::toggle(desc("desc_bubble_freebox"), BallonType::BottomRight,
                                         kAnchorBottomRight, kFreeBoxPosition + Vec2{100, 70},
                                         freeBox_.button);
    }
    CommonTextBalloon::closeTextBalloon();
    network().requestRewardBoxOpen(RequestRewardType::FreeBox,
                                   game().showBoxOpening(RequestRewardType::FreeBox));
}

void LobbyScene::onMissionBoxTapped() {
    // Covers both reasons for refusing, time and points, with the same explanation.
    if (!isMissionBoxReady()) {
        return CommonTextBalloon::toggle(desc("desc_bubble_missionbox"), BallonType::BottomFarRight,
                                         kAnchorBottomRight, kMissionBoxPosition + Vec2{50, 70},
                                         missionBox_.button);
    }
    CommonTextBalloon::closeTextBalloon();
    network().requestRewardBoxOpen(RequestRewardType::MissionBox,
                                   game().showBoxOpening(RequestRewardType::MissionBox));
}

Node* LobbyScene::runEffectReward(RequestRewardType box, const std::vector<DataReward>& rewards) {
    // Added before it is asked to play, because the turn is decided among the parent's children.
    // If the lobby is running with no popup and no earlier show, it starts right here; otherwise
    // its own updates start it later.
    RewardShow* show = add(make<RewardShow>(box, rewards), {});
    show->playIfItsTurn();
    return show;
}

}  // namespace baccarat
