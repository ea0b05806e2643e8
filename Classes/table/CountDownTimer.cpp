#include "table/CountDownTimer.h"

#include "table/TableLayout.h"

namespace baccarat {
namespace {

constexpr Color kCalm{168, 255, 0};
constexpr Color kAlert{237, 28, 36};
constexpr float kHalfCircle = 50;

}  // namespace

void CountDownTimer::setupBg() {
    clockBar_ = addBackground(*this, table::image("clock_bar"));
    setAnchor(kAnchorCentre);
    clockProgress_ = add(make<ProgressTimer>(table::image("clock_bg")), {width() / 2, 5});
    clockProgress_->setRotation(90);
    clockProgress_->setReversed(true);
    add(sprite(table::image("clock_cover")), centre());
}

void CountDownTimer::startProgressWithTime(float seconds) {
    // A tint under way goes on: a round that is resumed in the second of the alert has just started it.
    clockBar_->setColor(kCalm);
    clockProgress_->stopAllActions();
    clockProgress_->setPercentage(0);
    clockProgress_->run(progressFromTo(seconds, 0, kHalfCircle));
}

void CountDownTimer::runEffectBgColorForAlert() {
    clockBar_->run(tintTo(1, kAlert));
}

}  // namespace baccarat
