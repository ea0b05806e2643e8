#include "engine/audio/Limiter.h"

#include <algorithm>
#include <bit>
#include <cassert>
#include <cmath>
#include <cstring>
#include <numbers>

namespace engine {

Limiter::Limiter(int rate, int channels)
    : channels_(std::clamp(channels, 1, kMostChannels)),
      releaseKeep_(std::exp(-1 / (kReleaseSeconds * static_cast<float>(rate)))),
      holdFrames_(static_cast<int>(kHoldSeconds * static_cast<float>(rate))) {
    held_.fill(1);
    // A windowed sinc for each phase, whose gain at no frequency is 1.
    for (int phase = 0; phase < kPhases; ++phase) {
        double sum = 0;
        for (int tap = 0; tap < kTaps; ++tap) {
            const double away = tap - (kDetectionFrames - 1) - (phase + 1) / 4.0;
            const double sinc = std::sin(std::numbers::pi * away) / (std::numbers::pi * away);
            const double window = 0.5 + 0.5 * std::cos(std::numbers::pi * away / kDetectionFrames);
            taps_[tap][phase] = static_cast<float>(sinc * window);  // NOLINT: a vector's lane
            sum += sinc * window;
        }
        double most = 0;
        for (auto& taps : taps_) {
            taps[phase] = static_cast<float>(taps[phase] / sum);
            most += std::abs(taps[phase]);
        }
        mostGain_ = std::max(mostGain_, static_cast<float>(most));
    }
}

float Limiter::truePeak(const float* frame) {
    // The wave between samples rises above them by no more than its taps add up to, so it is looked for only
    // while a sample that high is among those that it is rebuilt from.
    float peak = 0;
    for (int c = 0; c < channels_; ++c) peak = std::max(peak, std::abs(frame[c]));
    if (peak * mostGain_ > kCeiling) loudLeft_ = kTaps;
    const bool loud = loudLeft_ > 0;
    if (loud) --loudLeft_;

    peak = 0;
    const int oldest = recentSlot_ + 1;
    for (int c = 0; c < channels_; ++c) {
        auto& recent = recent_[c];
        recent[recentSlot_] = frame[c];
        recent[recentSlot_ + kTaps] = frame[c];
        const float* around = &recent[oldest];
        float between = 0;
        if (loud) {
            // The phases side by side in a vector, in four sums that do not wait for each other.
            Lanes first{};
            Lanes second{};
            Lanes third{};
            Lanes fourth{};
            for (int tap = 0; tap < kTaps; tap += 4) {
                first += taps_[tap] * around[tap];
                second += taps_[tap + 1] * around[tap + 1];
                third += taps_[tap + 2] * around[tap + 2];
                fourth += taps_[tap + 3] * around[tap + 3];
            }
            const Lanes sums = (first + second) + (third + fourth);
            between = std::max(std::max(std::abs(sums[0]), std::abs(sums[1])), std::abs(sums[2]));
        }
        peak = std::max(std::max(peak, between),
                        std::max(peakBefore_[c], std::abs(around[kDetectionFrames - 1])));
        peakBefore_[c] = between;
    }
    recentSlot_ = recentSlot_ + 1 == kTaps ? 0 : recentSlot_ + 1;
    return peak;
}

template <int kSize>
void Limiter::Least<kSize>::reset(float value, std::int64_t frame) {
    first_ = 0;
    count_ = 1;
    values_[0] = value;
    frames_[0] = frame;
}

template <int kSize>
float Limiter::Least<kSize>::push(float value, std::int64_t frame, int window) {
    if (count_ > 0 && frames_[first_] <= frame - window) {
        first_ = (first_ + 1) & (kSize - 1);
        --count_;
    }
    // Values that are no smaller than the newest can never be the least again.
    while (count_ > 0 && values_[(first_ + count_ - 1) & (kSize - 1)] >= value) --count_;
    const int last = (first_ + count_) & (kSize - 1);
    values_[last] = value;
    frames_[last] = frame;
    ++count_;
    return values_[first_];
}

bool Limiter::passesUntouched(const float* samples, std::size_t count) const {
    // With every gain at unity, and nothing near the ceiling among the samples that are still to be looked
    // between, the gain stays at unity while none of the new samples comes near it either.
    if (loudLeft_ > 0 || reduction_ > 0 || heldSum_ != kWindow) return false;
    // Compared as the bits of their sizes, which order as the sizes do, so that the compiler can compare many
    // at once.
    using Bits = std::int32_t __attribute__((vector_size(4 * sizeof(std::int32_t))));
    constexpr std::int32_t kSize = 0x7fffffff;
    const auto highest = std::bit_cast<std::int32_t>(kCeiling / mostGain_);
    Bits over{};
    std::size_t i = 0;
    for (; i + 4 <= count; i += 4) {
        Bits bits;
        std::memcpy(&bits, samples + i, sizeof bits);
        over |= (bits & kSize) > highest;
    }
    for (; i < count; ++i) {
        over[0] |= static_cast<std::int32_t>((std::bit_cast<std::int32_t>(samples[i]) & kSize) > highest);
    }
    return (over[0] | over[1] | over[2] | over[3]) == 0;
}

float* Limiter::takeLate() {
    float* late = &delayed_[static_cast<std::size_t>(delaySlot_) * static_cast<std::size_t>(channels_)];
    delaySlot_ = delaySlot_ + 1 == kDelayFrames ? 0 : delaySlot_ + 1;
    return late;
}

void Limiter::delay(float* samples, std::size_t count) {
    for (float* frame = samples; frame < samples + count; frame += channels_) {
        float* late = takeLate();
        for (int c = 0; c < channels_; ++c) {
            recent_[c][recentSlot_] = frame[c];
            recent_[c][recentSlot_ + kTaps] = frame[c];
            std::swap(late[c], frame[c]);
        }
        recentSlot_ = recentSlot_ + 1 == kTaps ? 0 : recentSlot_ + 1;
    }
    frame_ += static_cast<std::int64_t>(count / static_cast<std::size_t>(channels_));
    ahead_.reset(1, frame_ - 1);
}

void Limiter::process(float* samples, std::size_t count) {
    assert(count % static_cast<std::size_t>(channels_) == 0);
    // Most of the time nothing is near the ceiling, and the mix needs only to come out late.
    if (passesUntouched(samples, count)) {
        delay(samples, count);
        return;
    }
    for (float* frame = samples; frame < samples + count; frame += channels_) {
        // Both sides turn down together, so that a peak on one does not move the sound towards the other.
        const float peak = truePeak(frame);
        const float needed = peak > kCeiling ? 1 - kCeiling / peak : 0;
        if (needed > 0 && 1 - needed <= (1 - reduction_) * kHoldAgain) {
            // A peak as high as the one held, or nearly so, holds the gain down afresh: a low tone's cycles
            // peak a little apart where the samples fall.
            reduction_ = std::max(needed, reduction_);
            holdLeft_ = holdFrames_;
        } else if (holdLeft_ > 0) {
            --holdLeft_;
        } else {
            // The gain releases as its distance from unity shrinks, which a float holds finely all the way
            // down.
            reduction_ *= releaseKeep_;
            if (reduction_ < kInaudible) reduction_ = 0;
            reduction_ = std::max(needed, reduction_);
        }

        // The frame that comes out now is kDelayFrames old, and kLookaheadFrames older than the frame under
        // detection. Each held gain in the window held over it, so none is above what it needs, and neither
        // is their mean.
        const float held = ahead_.push(1 - reduction_, frame_, kWindow);
        heldSum_ += held - held_[heldSlot_];
        held_[heldSlot_] = held;
        heldSlot_ = heldSlot_ + 1 == kWindow ? 0 : heldSlot_ + 1;
        const float gain = static_cast<float>(heldSum_ * (1.0 / kWindow));

        float* late = takeLate();
        for (int c = 0; c < channels_; ++c) {
            const float out = std::min(std::max(late[c] * gain, -kCeiling), kCeiling);
            late[c] = frame[c];
            frame[c] = out;
        }
        ++frame_;
    }
}

}  // namespace engine
