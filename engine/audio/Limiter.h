// Holds the whole mix under a ceiling, so that sounds that overlap never clip: below the ceiling it passes
// the mix untouched, and it turns a peak down before the peak comes out, rising back over a tenth of a
// second.
#pragma once

#include <array>
#include <cstddef>

namespace engine {

class Limiter {
public:
    /// -1 dBFS, the most that comes out: the ceiling that every sound is mastered under, too.
    static constexpr float kCeiling = 0.8912509f;

    /// How far the limiter looks ahead: the mix comes out this much late, with the gain already down for a
    /// peak. 0.7 ms at 44.1 kHz, short enough for the gain's turn not to be heard as a click.
    static constexpr int kLookaheadFrames = 32;

    /// How long the gain takes to rise back two thirds of the way to unity after a peak.
    static constexpr float kReleaseSeconds = 0.1f;

    static constexpr int kMostChannels = 8;

    Limiter(int rate, int channels);

    /// Limits interleaved samples in place, a whole number of frames of them. It allocates nothing and
    /// takes no lock, so that the audio thread can call it.
    void process(float* samples, std::size_t count);

private:
    static constexpr int kWindow = kLookaheadFrames + 1;

    /// A reduction too small to move a 16-bit sample, which the gain leaves at once for unity.
    static constexpr float kInaudible = 1e-5f;

    /// The least of the last kWindow gains that were asked for, kept as a queue of rising values.
    float holdLeast(float gain);

    int channels_;
    float releaseKeep_;  ///< The part of the gain's distance from unity that is left after a frame.
    /// What the latest frame asked the gain to come down by, released towards none.
    float reduction_ = 0;
    long frame_ = 0;

    std::array<float, kLookaheadFrames * kMostChannels> delayed_{};
    int delaySlot_ = 0;  ///< Of the oldest frame, which comes out next.

    /// A ring, whose size is a power of two that holds a window, so that its indices wrap by a mask.
    static constexpr int kLeastMask = 63;
    static_assert(kWindow <= kLeastMask + 1 && ((kLeastMask + 1) & kLeastMask) == 0);
    std::array<float, kLeastMask + 1> leastGains_{};  // From leastFirst_, leastCount_ of them.
    std::array<long, kLeastMask + 1> leastFrames_{};
    int leastFirst_ = 0;
    int leastCount_ = 0;

    /// The held gains of the last kWindow frames, whose mean is the gain: it turns down smoothly over the
    /// look-ahead and reaches each peak's gain by the time the peak comes out.
    std::array<float, kWindow> held_{};
    int heldSlot_ = 0;
    double heldSum_ = kWindow;
};

}  // namespace engine
