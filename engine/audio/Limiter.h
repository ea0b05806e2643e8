// Holds the whole mix under a ceiling, so that sounds that overlap never clip: below the ceiling it passes
// the mix untouched, and it turns a peak down before the peak comes out, rising back soon after it. Peaks
// count between the samples too, where a sound card's or a phone's resampler rebuilds the wave.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace engine {

class Limiter {
public:
    /// The most that comes out, between samples too: a tenth of a decibel under -1 dBTP, the ceiling that
    /// every sound is mastered under, since meters rebuild the wave between samples each a little
    /// differently.
    static constexpr float kCeiling = 0.8810489f;

    /// How far the gain looks ahead: it turns down over this many frames, and is down by the time a peak
    /// comes out. 0.7 ms at 44.1 kHz, short enough for the gain's turn not to be heard as a click.
    static constexpr int kLookaheadFrames = 32;

    /// How many frames a peak between samples takes to find: the wave is rebuilt from this many on each
    /// side of it.
    static constexpr int kDetectionFrames = 6;

    /// How late the mix comes out: 0.9 ms at 44.1 kHz.
    static constexpr int kDelayFrames = kLookaheadFrames + kDetectionFrames;

    /// How long the gain stays down after a peak before it rises: longer than half a cycle of the lowest
    /// tones, which peak twice a cycle, so that the gain holds through them rather than rising and falling
    /// within each cycle, which would distort them.
    static constexpr float kHoldSeconds = 0.015f;

    /// How long the gain then takes to rise back two thirds of the way to unity.
    static constexpr float kReleaseSeconds = 0.04f;

    static constexpr int kMostChannels = 8;

    Limiter(int rate, int channels);

    int channels() const { return channels_; }

    /// Limits interleaved samples in place, a whole number of frames of them. It allocates nothing and
    /// takes no lock, so that the audio thread can call it.
    void process(float* samples, std::size_t count);

private:
    static constexpr int kWindow = kLookaheadFrames + 1;

    /// The wave between two samples is rebuilt at a quarter, a half and three quarters of the way, as a
    /// loudness meter does, from kTaps samples around them.
    static constexpr int kPhases = 3;
    static constexpr int kTaps = 2 * kDetectionFrames;

    /// A reduction too small to move a 16-bit sample, which the gain leaves at once for unity.
    static constexpr float kInaudible = 1e-5f;

    /// A peak that asks for a gain this much above the held one, 0.09 dB, or less, holds it afresh.
    static constexpr float kHoldAgain = 1.01f;

    /// The highest peak of a frame, between samples too, kDetectionFrames after it went in.
    float truePeak(const float* frame);

    /// Whether the gain stays at unity all through these samples.
    bool passesUntouched(const float* samples, std::size_t count) const;

    /// The oldest frame of the delay, which comes out next, and whose place the newest takes.
    float* takeLate();

    /// Passes the samples through as they are, only late.
    void delay(float* samples, std::size_t count);

    /// The least of the values of the last frames, kept as a queue of rising values, in a ring whose size is
    /// a power of two, so that its indices wrap by a mask.
    template <int kSize>
    class Least {
    public:
        static_assert((kSize & (kSize - 1)) == 0);

        float push(float value, std::int64_t frame, int window);

        /// As though every value of the window had been `value`, the last at `frame`.
        void reset(float value, std::int64_t frame);

    private:
        std::array<float, kSize> values_{};  // From first_, count_ of them.
        std::array<std::int64_t, kSize> frames_{};
        int first_ = 0;
        int count_ = 0;
    };

    int channels_;
    float releaseKeep_;  ///< The part of the gain's distance from unity that is left after a frame.
    /// What the latest frame asked the gain to come down by, released towards none.
    float reduction_ = 0;
    int holdFrames_;
    int holdLeft_ = 0;  ///< Frames that the reduction is still held for.
    /// 64 bits, so that it never wraps: 32 would after 13.5 hours at 44.1 kHz.
    std::int64_t frame_ = 0;

    /// For each sample around the peak, its weight in each phase, side by side; a fourth phase of none makes
    /// them as wide as a vector of the processor.
    using Lanes = float __attribute__((vector_size(4 * sizeof(float))));
    static_assert(kPhases < 4 && kTaps % 4 == 0);
    std::array<Lanes, kTaps> taps_{};
    float mostGain_ = 0;  ///< The most that any phase makes of a wave as high as its samples.
    int loudLeft_ = 0;    ///< Frames to come whose wave between samples may reach the ceiling.
    /// The last kTaps samples of each side, twice over, so that they can be read in one run from any start.
    std::array<std::array<float, 2 * kTaps>, kMostChannels> recent_{};
    int recentSlot_ = 0;  ///< Where the next sample goes.
    /// The highest peak between the frame under detection and the one before it, on each side.
    std::array<float, kMostChannels> peakBefore_{};

    std::array<float, kDelayFrames * kMostChannels> delayed_{};
    int delaySlot_ = 0;  ///< Of the oldest frame, which comes out next.

    /// The gain that the frames under the look-ahead ask for.
    Least<64> ahead_;
    static_assert(kWindow <= 64);

    /// The held gains of the last kWindow frames, whose mean is the gain: it turns down smoothly over the
    /// look-ahead and reaches each peak's gain by the time the peak comes out.
    std::array<float, kWindow> held_{};
    int heldSlot_ = 0;
    double heldSum_ = kWindow;
};

}  // namespace engine
