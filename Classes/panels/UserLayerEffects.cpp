// The animations that play on a seat.
#include "core/GameManager.h"
#include "core/KvUtils.h"
#include "model/Products.h"
#include "panels/UserLayer.h"

namespace baccarat {
namespace {

// The balloon and the item circle are found again by these names, so that a new one can replace
// the old.
constexpr std::string_view kBalloonName = "chatBalloon";
constexpr std::string_view kItemCircleName = "itemCircle";

// Seats on the left and right move in mirrored directions, and those at the top move straight
// along y.
Vec2 bumpOffset(MoveType move) {
    switch (move) {
        case MoveType::FromLeft: return {5, -5};
        case MoveType::FromTop: return {0, -7};
        case MoveType::FromRight: return {-5, -5};
    }
    log::assertFailed("Bad move type!!!");
    return {};
}

/// "in" and the first place give "in_1".
std::string gradeAnimation(const std::string& phase, TournamentGrade grade) {
    if (grade >= TournamentGrade::First && grade <= TournamentGrade::Third) {
        return fmt::format("{}_{}", phase, toInt(grade) + 1);
    }
    log::assertFailed("Bad tournament grade!!!");
    return phase;
}

std::string itemAnimation(const std::string& itemId) {
    if (itemId == kDoubleItemId) return "item_1";
    return itemId == kInsuranceItemId ? "item_2" : "";
}

}  // namespace

void UserLayer::runEffectBet(MoveType move) {
    // A second bet may come in the middle of the first bump. Starting from rest keeps the bump
    // from beginning at a shifted or scaled frame.
    restFrame();
    frame_->run(sequence(moveTo(0.08f, frameRest() + bumpOffset(move)), moveTo(0.08f, frameRest())));
}

void UserLayer::runEffectPayChip() {
    // Chips that arrive during a bounce are skipped, so a quick stream of them does not restart it
    // over and over.
    if (isPayBouncing_) return;
    restFrame();
    // Must follow restFrame(), which clears the flag.
    isPayBouncing_ = true;
    frame_->run(sequence(scaleTo(0.03f, 0.9f), scaleTo(0.03f, 1), call([this] { isPayBouncing_ = false; })));
}

void UserLayer::runEffectAllIn() {
    if (isDie_) return;
    setFace(Face::AllIn);
    // Three pulses of 0.14 s and a pause of 0.98 s make a cycle of 1.4 s. It goes on until
    // restFace() stops it, directly or through the next setFace.
    face_->run(
        repeatForever(sequence(repeat(sequence(scaleTo(0.07f, 1.1f), scaleTo(0.07f, 1)), 3), delay(0.98f))));
}

void UserLayer::runEffectWin() {
    add(oneShot("animation_profile_win", "run"), frameRest());
}

void UserLayer::runEffectWinBackLight() {
    if (dataUser_.boughtIn) add(oneShot("animation_win_avatar", "run"), frameRest(), kBackLightZ);
}

void UserLayer::runEffectThumbnail(bool isWin) {
    if (isDie_ || !dataUser_.boughtIn) return;
    // A loss only calms the face, which also ends an earlier winning animation.
    setFace(isWin ? Face::Winning : Face::Calm);
    if (!isWin) return;

    constexpr float kBeat = 0.05f;
    // The swelling lasts 51 beats, or 2.55 s, and ends at normal size.
    face_->run(sequence(scaleTo(5 * kBeat, 1.4f), scaleTo(kBeat, 1.3f), scaleTo(13 * kBeat, 1.2f),
                        scaleTo(13 * kBeat, 1.3f), scaleTo(13 * kBeat, 1.2f), scaleTo(5 * kBeat, 0.9f),
                        scaleTo(kBeat, 1)));
    // Four beats of tilting, run beside the scaling as a separate action. The first wobble starts
    // at beat 5, when the face is largest, and the second at beat 26, after the 4 beats and the
    // pause of 17.
    Action wobble = repeat(sequence(rotateTo(kBeat, -5), rotateTo(kBeat, 5)), 2);
    face_->run(sequence(delay(5 * kBeat), repeat(sequence(std::move(wobble), delay(17 * kBeat)), 2)));
}

void UserLayer::runEffectEmoticon(const std::string& emoticonId) {
    setFace(avatarImage(dataUser_.thumbnailId, emoticonId));
    // About 2 s in all. The picture of the emoticon then stays until the next setFace, except on a
    // busted seat, which gets its busted face back.
    face_->run(sequence(scaleTo(0.17f, 1.1f), scaleTo(0.17f, 1), scaleTo(0.17f, 1.1f), scaleTo(1.49f, 1),
                        call([this] {
                            if (isDie_) setFace(Face::Busted);
                        })));
}

void UserLayer::runEffectTextChat(const std::string& textId) {
    // A new message takes the place of one still on show, so balloons never pile up over a seat.
    removeChild(kBalloonName);
    Button* balloon = KvUtils::getBtnScale9(game().getEmoChatText(textId), isSelf() ? 25.f : 20.f,
                                            BallonType::BottomLeft, "ui/common/", Font::Regular);
    balloon->setName(kBalloonName);
    add(anchored(kAnchorCentre, scaled(0, balloon)), centre() + Vec2{0, isSelf() ? 140 : 125}, kBalloonZ);
    // The balloon starts at scale 0, pops open, can be read for 1.4 s, shrinks again and removes
    // itself.
    balloon->run(sequence(scaleTo(0.3f, 1, Ease::BackOut), delay(1.4f), scaleTo(0.2f, 0), removal()));
}

void UserLayer::runEffectItem(const std::string& itemId, bool isOn) {
    // Removed in both cases, so switching an item on twice leaves a single circle. It hangs on the
    // frame and therefore moves along with its bumps.
    frame_->removeChild(kItemCircleName);
    if (!isOn) return;
    Skeleton* circle = skeleton("animation_item_circle", itemAnimation(itemId), Playback::Loop);
    frame_->add(circle, frame_->centre(), kItemZ)->setName(kItemCircleName);
}

void UserLayer::updateMarkTournamentGrade(TournamentGrade grade) {
    // Kept at once and not after the delay, since clearMarkTournamentGrade needs it to choose the
    // matching "out" animation.
    grade_ = grade;
    // The three places appear one after the other.
    run(after(0.5f * static_cast<float>(grade), [this, grade] {
        gradeMark_->stopAllActions();  // The old mark may still be on its way out.
        gradeMark_->setVisible(true);
        gradeMark_->setAnimation(gradeAnimation("in", grade));
        gradeMark_->addAnimation(gradeAnimation("idle", grade), Playback::Loop);
    }));
}

void UserLayer::clearMarkTournamentGrade() {
    // A seat without a visible mark has nothing to play, which lets bust() call this for any
    // player.
    if (!gradeMark_->isVisible()) return;
    const std::string out = gradeAnimation("out", grade_);
    gradeMark_->setAnimation(out);
    // The mark is hidden only once the "out" animation has run its full length. Clearing the
    // tracks then leaves no animation behind for the next grade.
    gradeMark_->run(after(gradeMark_->duration(out), [this] {
        gradeMark_->setVisible(false);
        gradeMark_->clearTracks();
    }));
}

}  // namespace baccarat
