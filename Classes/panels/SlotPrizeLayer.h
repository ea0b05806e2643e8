// The reel that opens a tournament: it spins, stops on the prize, shines and removes itself.
#pragma once

#include "core/Ui.h"
#include "model/Amount.h"

namespace baccarat {

class SlotPrizeLayer : public Node {
public:
    /// Replaces a reel that is still showing. The later the player comes, the more of the show is skipped.
    static SlotPrizeLayer* show(int channel, Amount prize, int elapsedSeconds);

    SlotPrizeLayer(int channel, Amount prize, int elapsedSeconds)
        : channel_(channel), prize_(prize), elapsedSeconds_(elapsedSeconds) {}

private:
    void init() override;
    void setupBg();
    void setupStencil();
    void setupAnimationSlot();
    void runEffectAnimStart();
    void open(float seconds);
    void spin();
    void shine();
    void close(float seconds);

    int channel_;
    Amount prize_;
    int elapsedSeconds_;
    Node* window_ = nullptr;
    Node* strip_ = nullptr;
    Node* wonFigure_ = nullptr;
    Skeleton* frame_ = nullptr;
};

}  // namespace baccarat
