// The betting clock: a coloured half ring that is covered as the time runs out.
#pragma once

#include "core/Ui.h"
#include "engine/render/ProgressTimer.h"

namespace baccarat {

class CountDownTimer : public Node {
public:
    static CountDownTimer* create() { return make<CountDownTimer>(); }

    void startProgressWithTime(float seconds);
    void runEffectBgColorForAlert();

private:
    void init() override { setupBg(); }
    void setupBg();

    Sprite* clockBar_ = nullptr;
    ProgressTimer* clockProgress_ = nullptr;
};

}  // namespace baccarat
