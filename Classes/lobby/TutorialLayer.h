// The six pages on how to play that cover the lobby on the first run.
#pragma once

#include <array>

#include "core/Listener.h"
#include "core/Ui.h"

namespace baccarat {

class TutorialLayer : public Node {
public:
    static constexpr int kFirstPage = 1;
    static constexpr int kLastPage = 6;

    static TutorialLayer* create() { return make<TutorialLayer>(); }
    static TutorialLayer* show() { return showCentred(create()); }

    /// Called when the player leaves the last page; the tutorial then removes itself.
    void setTutorialEndListener(Listener<> listener) { tutorialEndListener_ = std::move(listener); }

    int getTutorialIndex() const { return tutorialIndex_; }
    void decreaseTutorialIndex();

    /// The tutorial goes on the next frame, after the touch that asked for it.
    void removeSelf() { run(removal()); }

private:
    void init() override;
    void setupBg();
    void setupTutorialSprite();
    void setupIndicator();
    void setupButtons();

    void onNextPressed();
    void turnTo(int page);
    void updateBg();
    void updateIndicator();
    void updateButtons();

    Listener<> tutorialEndListener_;
    int tutorialIndex_ = kFirstPage;
    Sprite* spriteTutorial_ = nullptr;
    Button* btnPrev_ = nullptr;
    Button* btnNext_ = nullptr;
    std::array<Sprite*, kLastPage> spriteIndicators_{};
};

}  // namespace baccarat
