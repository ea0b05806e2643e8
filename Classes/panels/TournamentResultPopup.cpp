/*
 * Shows how a tournament ended: the winner, or a box for no winner, and the local player's own
 * figures if the results hold them. init builds the boxes and shines at scale 0, and
 * runEffectTotal then reveals them step by step. A player without a result gets no box of their
 * own, and the later steps allow for that.
 */
#include "panels/TournamentResultPopup.h"

#include <algorithm>

#include "core/Avatar.h"
#include "core/CommonImages.h"
#include "core/GameManager.h"
#include "core/KvUtils.h"
#include "core/Views.h"
#include "engine/text/BitmapLabel.h"
#include "panels/TournamentLook.h"

namespace baccarat {
namespace {

constexpr std::string_view kName = "tournamentResultPopup";
constexpr char kRevealSound[] = "result_1st";
constexpr int kPowderZ = 100;
constexpr float kBeat = 0.17f;

std::string resultImage(std::string_view name) {
    return fmt::format("ui/result/result_{}.png", name);
}

}  // namespace

TournamentResultPopup* TournamentResultPopup::show(std::vector<DataTournamentResult> results) {
    const Scene* scene = runningScene();
    // This lookup must come before the new popup takes the name, or it would find that popup
    // itself. Without a running scene the popup counts as the first.
    const bool isFirst = !scene || !scene->child(kName);
    auto* popup = showCentred(make<TournamentResultPopup>(std::move(results), isFirst));
    popup->setName(kName);
    return popup;
}

void TournamentResultPopup::removeSelf() {
    removeFromScene(kName);
}

const DataTournamentResult* TournamentResultPopup::winner() const {
    // Only the front entry is looked at, so the winner has to come first in the list. An empty
    // list or a front entry of another rank means no winner.
    return !results_.empty() && results_.front().rank == 1 ? &results_.front() : nullptr;
}

// The pointer leads into results_ and holds only while that list is unchanged; it is null when the
// local player is not in it.
const DataTournamentResult* TournamentResultPopup::ownResult() const {
    const auto found =
        std::ranges::find(results_, game().getDataUserSelf().userId, &DataTournamentResult::userId);
    return found == results_.end() ? nullptr : &*found;
}

void TournamentResultPopup::init() {
    game().playAudioBg(BgmType::End);
    setupBg();
    setupEffectShine();
    winnerBox_ = add(scaled(0, sprite(resultImage("winner_box"))), {320, 559});
    if (const auto* first = winner()) {
        setupWinnerLayer(*first);
    } else {
        setupNoWinnerLayer();
    }
    if (const auto* own = ownResult()) setupSelfInfoLayer(*own);
    runEffectTotal();
}

void TournamentResultPopup::setupBg() {
    setSize(kDesignSize);
    add(stillButton(kDarkImage), centre())->setOpacity(63);
}

void TournamentResultPopup::setupEffectShine() {
    winnerShine_ = add(scaled(0, sprite(resultImage("circle_shine"))), {320, 572});
    turningShine_ = add(scaled(0, sprite(resultImage("circle_shine_2"))), {320, 540});
}

void TournamentResultPopup::setupWinnerLayer(const DataTournamentResult& first) {
    const auto put = [this](Node* node, Vec2 offset) {
        return winnerBox_->add(node, winnerBox_->centre() + offset);
    };
    put(skeleton("animation_tournament_winner_crown", "run", Playback::Loop), {0, 184});
    const Node* prize =
        put(make<BitmapLabel>(KvUtils::toString1000Digit(first.prize), kResultNumberFont), {15, -145});
    put(sprite(localised(resultImage("tournament_winner_text"))), {0, 106});
    put(sprite(resultImage("winner_circle")), {0, -12});
    put(scaled(0.9f, sprite(avatarImage(first.thumbnailId, Face::Winning))), {0, 1});
    put(sprite(resultImage("winner_name_window")), {0, -96});
    // The chip keeps its distance from the number at any width. A number 100 wide, centred at 15,
    // has its left edge at -35, and the chip's centre goes to -65, 30 further left.
    put(scaled(0.7f, sprite(kChipIcon)), {-(prize->width() / 2 + 15), -149});
    put(label(first.nickname, {.size = 20}), {0, -96});
}

void TournamentResultPopup::setupNoWinnerLayer() {
    const Vec2 middle = winnerBox_->centre();
    winnerBox_->add(sprite(kAvatarPlate), middle + Vec2{0, -12});
    winnerBox_->add(sprite("ui/common/common_dealer_nullity.png"), middle + Vec2{0, 22});
    winnerBox_->add(sprite(localised(resultImage("nullity"))), middle + Vec2{0, -116});
}

void TournamentResultPopup::setupSelfInfoLayer(const DataTournamentResult& own) {
    selfBox_ = add(scaled(0, sprite(kSelfBoxImage)), kSelfBoxPosition);
    const Vec2 middle = selfBox_->centre();
    selfBox_->add(scaled(0.6f, sprite(kChipIcon)), middle + Vec2{66, -30});
    selfBox_->add(scaled(0.6f, sprite(kTrophyIcon)), middle + Vec2{-127, -30});
    selfBox_->add(scaled(0.9f, sprite(resultImage("icon_mission_point"))), middle + Vec2{-30, -30});

    const std::string rank = game().getDesc("desc_ingame_ranking", "%d", KvUtils::toString(own.rank));
    selfBox_->add(anchored(kAnchorLeft, label(rank, {.size = 36})), middle + Vec2{-128, 35});
    const auto addGain = [&](Amount amount, float x) {
        Label* figure = label(KvUtils::toString1000Digit(amount), {.size = 24});
        return selfBox_->add(anchored(kAnchorLeft, scaled(0, figure)), middle + Vec2{x, -30});
    };
    Label* prize = addGain(own.prize, 94);
    Label* trophies = addGain(own.trophyChange, -93);
    Label* missionPoints = addGain(own.missionPoints, -2);
    // This is the order of the reveal, from left to right in the box: x = -93, -2, 94.
    gainLabels_ = {trophies, missionPoints, prize};
}

void TournamentResultPopup::runEffectTotal() {
    // Each wait counts from the step before it: the winner comes at 1 second, the shine at 1.34,
    // the player's box at 2.02 and the gains at 2.7. The shine thus starts as the winner's box
    // reaches full size.
    run(sequence(after(1, [this] { revealWinner(); }),
                 after(2 * kBeat,
                       [this] {
                           if (winner()) winnerShine_->run(scaleTo(4 * kBeat, 1));
                       }),
                 after(4 * kBeat, [this] { revealSelf(); }), after(4 * kBeat, [this] { revealGains(); })));
}

void TournamentResultPopup::revealWinner() {
    playEffect(kRevealSound);
    winnerBox_->run(scaleTo(2 * kBeat, 1, Ease::BackOut));

    const auto* own = ownResult();
    if (!own) return;
    if (own->rank == 1) runEffectPowder();
    // Only ranks 1 and 2 have their amounts queued, and only if queuesGains_ is set. Other ranks
    // still see their figures in the box.
    if (queuesGains_ && (own->rank == 1 || own->rank == 2)) {
        game().addPropertyAmountForEffect(PropertyType::Chips, own->prize);
        game().addPropertyAmountForEffect(PropertyType::Trophy, own->trophyChange);
        game().addPropertyAmountForEffect(PropertyType::MissionPoints, own->missionPoints);
    }
}

void TournamentResultPopup::revealSelf() {
    turningShine_->run(scaleTo(4 * kBeat, 1));
    // Runs beside the scaling above: half a turn in 25 beats, or 4.25 seconds. Both come before
    // the null check, so the shine turns for a player without a result too.
    turningShine_->run(repeatForever(rotateBy(25 * kBeat, 180)));
    if (!selfBox_) return;
    playEffect(kRevealSound);
    selfBox_->run(scaleTo(2 * kBeat, 1));
}

void TournamentResultPopup::revealGains() {
    float wait = 0;
    for (Label* gain : gainLabels_) {
        // Each figure takes one beat to grow and the wait rises by one beat, so the next starts as
        // the last one finishes: at 0, 0.17 and 0.34 seconds.
        gain->run(sequence(delay(wait), scaleTo(kBeat, 1)));
        wait += kBeat;
    }
}

// Two showers, half a lap apart, so that the powder never stops falling.
void TournamentResultPopup::runEffectPowder() {
    const auto addShower = [this] {
        return add(skeleton("animation_result_powder", "run", Playback::Loop), centre(), kPowderZ);
    };
    // The first shower starts at once and its length sets the wait: one of 4 seconds is joined by
    // the second after 2. The lambda captures only this, so its copy can run after the method has
    // returned.
    run(after(addShower()->duration("run") / 2, addShower));
}

}  // namespace baccarat
