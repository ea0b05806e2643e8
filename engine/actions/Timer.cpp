/*
 * Each start hands the scheduler a fresh wait, which it advances every frame and drops once over.
 */
#include "engine/actions/Timer.h"

#include "engine/Engine.h"
#include "engine/actions/Scheduler.h"
#include "engine/scene/Node.h"

namespace engine {

void Timer::startRepeating(float interval, std::function<void()> callback) {
    start(interval, true, std::move(callback));
}

void Timer::startOnce(float delay, std::function<void()> callback) {
    start(delay, false, std::move(callback));
}

void Timer::start(float seconds, bool repeats, std::function<void()> callback) {
    stop();
    wait_ = std::make_shared<Wait>(
        Wait{std::move(callback), owner_, owner_ ? owner_->cleanUps_ : 0, seconds, repeats});
    Engine::get().scheduler().add(wait_);
}

void Timer::stop() {
    if (wait_) std::exchange(wait_, nullptr)->stopped = true;
}

bool Timer::isArmed() const {
    return wait_ && !wait_->isOver();
}

bool Timer::Wait::isOver() const {
    return stopped || (owner && owner->cleanUps_ != ownerCleanUps);
}

void Timer::Wait::advance(float seconds) {
    if (isOver() || (owner && !owner->isRunning())) return;
    elapsed += seconds;
    // An interval of 0.1 after 0.35 seconds calls back three times and keeps 0.05.
    while (elapsed >= interval - kTimeTolerance && !isOver()) {
        elapsed -= interval;
        // Set before the call, so a one-shot reads as unarmed inside its callback.
        stopped = !repeats;
        callback();
        // An interval of 0 never lowers elapsed, so it calls once a frame.
        if (interval <= 0) break;
    }
}

}  // namespace engine
