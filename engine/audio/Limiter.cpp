#include "engine/audio/Limiter.h"

#include <algorithm>
#include <cassert>
#include <cmath>

namespace engine {

Limiter::Limiter(int rate, int channels)
    : channels_(std::clamp(channels, 1, kMostChannels)),
      releaseKeep_(std::exp(-1 / (kReleaseSeconds * static_cast<float>(rate)))) {
    held_.fill(1);
}

float Limiter::holdLeast(float gain) {
    if (leastCount_ > 0 && leastFrames_[leastFirst_] <= frame_ - kWindow) {
        leastFirst_ = (leastFirst_ + 1) & kLeastMask;
        --leastCount_;
    }
    // Gains that are no smaller than the newest can never be the least again.
    while (leastCount_ > 0 && leastGains_[(leastFirst_ + leastCount_ - 1) & kLeastMask] >= gain)
        --leastCount_;
    const int last = (leastFirst_ + leastCount_) & kLeastMask;
    leastGains_[last] = gain;
    leastFrames_[last] = frame_;
    ++leastCount_;
    return leastGains_[leastFirst_];
}

void Limiter::process(float* samples, std::size_t count) {
    assert(count % static_cast<std::size_t>(channels_) == 0);
    for (float* frame = samples; frame < samples + count; frame += channels_) {
        // Both sides turn down together, so that a peak on one does not move the sound towards the other.
        float peak = 0;
        for (int c = 0; c < channels_; ++c) peak = std::max(peak, std::abs(frame[c]));
        const float needed = peak > kCeiling ? 1 - kCeiling / peak : 0;
        // The gain releases as its distance from unity shrinks, which a float holds finely all the way down.
        reduction_ *= releaseKeep_;
        if (reduction_ < kInaudible) reduction_ = 0;
        reduction_ = std::max(needed, reduction_);

        // The frame that comes out now is kLookaheadFrames old. Each held gain in the window held over it,
        // so none is above what it needs, and neither is their mean.
        const float held = holdLeast(1 - reduction_);
        heldSum_ += held - held_[heldSlot_];
        held_[heldSlot_] = held;
        heldSlot_ = heldSlot_ + 1 == kWindow ? 0 : heldSlot_ + 1;
        const float gain = static_cast<float>(heldSum_ * (1.0 / kWindow));

        float* late = &delayed_[static_cast<std::size_t>(delaySlot_ * channels_)];
        delaySlot_ = delaySlot_ + 1 == kLookaheadFrames ? 0 : delaySlot_ + 1;
        for (int c = 0; c < channels_; ++c) {
            const float out = std::clamp(late[c] * gain, -kCeiling, kCeiling);
            late[c] = frame[c];
            frame[c] = out;
        }
        ++frame_;
    }
}

}  // namespace engine
