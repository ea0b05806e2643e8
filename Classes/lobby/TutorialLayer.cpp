/*
 * Shows one tutorial page at a time and lets two buttons step through them. Page changes go
 * through turnTo(), which stores the index and then redraws the picture, the bars and the buttons
 * from it. Pressing next on the last page notifies the listener and removes the layer.
 */
#include "lobby/TutorialLayer.h"

#include <utility>

#include "core/KvUtils.h"

namespace baccarat {
namespace {

constexpr char kArrowImage[] = "ui/tutorial/tutorial_btn_next.png";
constexpr float kBarPitch = 48;
constexpr float kPulseSeconds = 0.5f;

}  // namespace

void TutorialLayer::init() {
    setupBg();
    setupTutorialSprite();
    setupIndicator();
    setupButtons();
    // Comes last because it draws on the sprites and buttons created above.
    turnTo(kFirstPage);
}

void TutorialLayer::setupBg() {
    Button* background = stillButton("ui/tutorial/tutorial_bg.png");
    setSize(background->size());
    add(background, centre());
    add(sprite(localised("ui/tutorial/tutorial_how_to_play.png")), {width() / 2 + 2, height() - 76});
}

void TutorialLayer::setupTutorialSprite() {
    spriteTutorial_ = add(make<Sprite>(), centre() + Vec2{0, -43});
}

void TutorialLayer::setupIndicator() {
    for (int i = 0; i < kLastPage; ++i) {
        spriteIndicators_[i] = add(make<Sprite>(), {width() / 2 - 118 + kBarPitch * i, 24});
    }
}

void TutorialLayer::setupButtons() {
    btnPrev_ = add(button(kArrowImage), {80, height() / 2 - 5});
    btnPrev_->setRotation(180);
    btnPrev_->onPress(thenClick([this] { decreaseTutorialIndex(); }));
    btnNext_ = add(button(kArrowImage), {width() - 80, height() / 2 - 5});
    // Not wrapped in thenClick(), unlike the other button: onNextPressed() plays the click itself,
    // and only when a page is turned.
    btnNext_->onPress([this] { onNextPressed(); });
}

void TutorialLayer::onNextPressed() {
    if (tutorialIndex_ == kLastPage) {
        // The listener is taken out before it is called, so another press before the removal takes
        // effect does not call it again.
        notify(std::exchange(tutorialEndListener_, nullptr));
        return removeSelf();
    }
    turnTo(tutorialIndex_ + 1);
    playClick();
}

void TutorialLayer::decreaseTutorialIndex() {
    // Without this test, page 0 would index the bars at -1.
    if (tutorialIndex_ > kFirstPage) turnTo(tutorialIndex_ - 1);
}

void TutorialLayer::turnTo(int page) {
    tutorialIndex_ = page;
    updateBg();
    updateIndicator();
    updateButtons();
}

void TutorialLayer::updateBg() {
    const std::string page = "ui/tutorial/tutorial_" + KvUtils::toString2Digit(tutorialIndex_) + ".png";
    KvUtils::setSpriteImage(spriteTutorial_, localised(page));
}

void TutorialLayer::updateIndicator() {
    // Every bar is made plain first, which clears the previous page's mark. Page 3 then marks the
    // bar at index 2.
    for (Sprite* bar : spriteIndicators_) bar->setImage("ui/tutorial/tutorial_bar.png");
    spriteIndicators_[tutorialIndex_ - kFirstPage]->setImage("ui/tutorial/tutorial_bar_circle.png");
}

void TutorialLayer::updateButtons() {
    btnPrev_->setVisible(tutorialIndex_ != kFirstPage);
    // Paging back from the last page would otherwise leave the arrow pulsing, or frozen at
    // whatever scale the pulse had reached.
    btnNext_->stopAllActions();
    btnNext_->setScale(1);
    if (tutorialIndex_ != kLastPage) return btnNext_->setImage(kArrowImage);
    btnNext_->setImage(localised("ui/tutorial/tutorial_btn_play_now.png"));
    btnNext_->run(repeatForever(sequence(scaleTo(kPulseSeconds, 1.1f), scaleTo(kPulseSeconds, 0.9f))));
}

}  // namespace baccarat
