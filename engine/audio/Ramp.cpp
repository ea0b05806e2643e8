/*
 * Any thread packs a move into one atomic word; at the start of each block the audio thread
 * compares it with the last one it took and, when they differ, works out a new line. Once a move
 * is done its command goes into `reached_`, where other threads can see it. The remaining state
 * has no guard, so `riseFromSilence` and `apply` must run on the same thread.
 */
#include "engine/audio/Ramp.h"

#include <algorithm>
#include <bit>

namespace engine {
namespace {

constexpr std::uint64_t kOnSound = std::uint64_t{1} << 31;
constexpr std::uint64_t kFrames = kOnSound - 1;

}  // namespace

Ramp::Ramp(float gain)
    : asked_(command(gain, 1, Start::AtOnce)),
      reached_(asked_.load()),
      heard_(asked_.load()),
      gain_(gain),
      target_(gain) {}

std::uint64_t Ramp::command(float target, int frames, Start start) {
    // At least one frame, since `apply` divides by the count, and so that no command is 0, which
    // `reached_` keeps for a move under way.
    return static_cast<std::uint64_t>(std::bit_cast<std::uint32_t>(target)) << 32 |
           (start == Start::OnSound ? kOnSound : 0) | static_cast<std::uint32_t>(std::max(frames, 1));
}

void Ramp::moveTo(float target, int frames, Start start) {
    asked_.store(command(target, frames, start), std::memory_order_release);
}

bool Ramp::hasReached(float target) const {
    const std::uint64_t asked = asked_.load(std::memory_order_acquire);
    return reached_.load(std::memory_order_acquire) == asked &&
           std::bit_cast<float>(static_cast<std::uint32_t>(asked >> 32)) == target;
}

void Ramp::riseFromSilence(int frames) {
    gain_ = 0;
    framesLeft_ = target_ == 0 ? 0 : static_cast<std::uint32_t>(std::max(frames, 1));
    step_ = framesLeft_ == 0 ? 0 : target_ / static_cast<float>(framesLeft_);
}

void Ramp::apply(float* samples, std::size_t frames, int channels) {
    const std::uint64_t asked = asked_.load(std::memory_order_acquire);
    if (asked != heard_) {
        heard_ = asked;
        target_ = std::bit_cast<float>(static_cast<std::uint32_t>(asked >> 32));
        framesLeft_ = static_cast<std::uint32_t>(asked & kFrames);
        waitsForSound_ = (asked & kOnSound) != 0;
        // The line starts from the present gain, so a move that interrupts another makes no jump.
        step_ = (target_ - gain_) / static_cast<float>(framesLeft_);
    }
    float* const end = samples + frames * static_cast<std::size_t>(channels);
    if (waitsForSound_) {
        // Silence stays silent whatever the gain, so the move sets off with the first frame that is not.
        const float* sound = std::find_if(samples, end, [](float sample) { return sample != 0; });
        if (sound == end) {
            reached_.store(0, std::memory_order_release);
            return;
        }
        waitsForSound_ = false;
        // Back to the start of the frame, so that its channels share one gain: in stereo, a first
        // sound at sample 5 gives 4.
        samples += (sound - samples) / channels * channels;
    }
    // Counted from the target, so that the last step lands on it.
    for (; samples < end && framesLeft_ > 0; samples += channels) {
        // From 0 to 1 over 4 frames the step is 0.25, and the gains are 0.25, 0.5, 0.75 and 1.
        gain_ = --framesLeft_ == 0 ? target_ : target_ - step_ * static_cast<float>(framesLeft_);
        for (int c = 0; c < channels; ++c) samples[c] *= gain_;
    }
    if (gain_ == 0) {
        std::fill(samples, end, 0.f);
    } else if (gain_ != 1) {
        for (; samples < end; ++samples) *samples *= gain_;
    }
    reached_.store(framesLeft_ == 0 ? heard_ : 0, std::memory_order_release);
}

}  // namespace engine
