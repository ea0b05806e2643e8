#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include <gtest/gtest.h>

#include "engine/audio/Limiter.h"

namespace engine::test {
namespace {

constexpr int kRate = 44100;
constexpr int kLate = Limiter::kDelayFrames;

/// Interleaved stereo.
using Signal = std::vector<float>;

std::size_t framesOf(const Signal& signal) {
    return signal.size() / 2;
}

/// Through a fresh limiter, in blocks of uneven sizes as the mixer might hand them over.
Signal limited(Signal signal) {
    Limiter limiter(kRate, 2);
    constexpr std::size_t kBlocks[] = {1024, 7, 333, 1};
    for (std::size_t start = 0, block = 0; start < framesOf(signal); ++block) {
        const std::size_t frames = std::min(kBlocks[block % std::size(kBlocks)], framesOf(signal) - start);
        limiter.process(signal.data() + 2 * start, 2 * frames);
        start += frames;
    }
    return signal;
}

/// Two tones that drift through every phase against each other, peaking at `peak`.
Signal tones(float seconds, float peak) {
    Signal signal;
    for (int frame = 0; frame < static_cast<int>(seconds * kRate); ++frame) {
        const double time = static_cast<double>(frame) / kRate;
        const auto at = [&](double hertz) { return std::sin(2 * std::numbers::pi * hertz * time); };
        signal.push_back(static_cast<float>(peak * (0.6 * at(440) + 0.4 * at(1013))));
        signal.push_back(static_cast<float>(peak * (0.5 * at(330) + 0.5 * at(1501))));
    }
    return signal;
}

float peakOf(const Signal& signal) {
    float peak = 0;
    for (const float sample : signal) peak = std::max(peak, std::abs(sample));
    return peak;
}

TEST(Limiter, UnderTheCeilingTheMixComesOutUntouchedOnlyLate) {
    Signal quiet = tones(1, 0.87f);
    // A loud moment first: once the gain is back, the quiet mix comes out as it went in.
    Signal signal = tones(0.1f, 1.8f);
    signal.resize(signal.size() + 2 * 2 * kRate, 0.25f);
    const std::size_t quietStarts = signal.size();
    signal.insert(signal.end(), quiet.begin(), quiet.end());

    const Signal out = limited(signal);
    ASSERT_GT(peakOf(quiet), 0.86f);
    for (std::size_t i = quietStarts + 2 * kLate; i < out.size(); ++i) {
        ASSERT_EQ(out[i], signal[i - 2 * kLate]) << "sample " << i;
    }
    for (std::size_t i = 0; i < 2 * kLate; ++i) EXPECT_EQ(out[i], 0);
}

/// The gain that the limiter gave each frame of a signal none of whose samples is 0, seen on one side.
std::vector<float> gainsOver(const Signal& signal, int side) {
    const Signal out = limited(signal);
    std::vector<float> gains;
    for (std::size_t frame = kLate; frame < framesOf(signal); ++frame) {
        gains.push_back(out[2 * frame + side] / signal[2 * (frame - kLate) + side]);
    }
    return gains;
}

TEST(Limiter, TurnsAPeakDownToTheCeilingSmoothlyHoldsItAndRisesBack) {
    struct Case {
        const char* what;
        float left;
        float right;
    };
    const Case cases[] = {
        {"both sides", 2, 2},
        {"one side turns the other down with it", 2, 0.5f},
        {"just over the ceiling", 0.95f, 0.95f},
    };
    constexpr int kPeakAt = kRate / 2;
    constexpr int kLoudFrames = kRate / 10;
    constexpr int kEdgeFrames = 64;
    constexpr float kGrain = 1e-5f;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A steady level under the ceiling, and a tenth of a second over it. The level turns smoothly, as
        // a sound's does, since a step would overshoot between the samples.
        Signal signal(2 * kRate * 2, 0.5f);
        for (int frame = kPeakAt - kEdgeFrames; frame < kPeakAt + kLoudFrames + kEdgeFrames; ++frame) {
            const int fromEdge =
                std::min(frame - (kPeakAt - kEdgeFrames), kPeakAt + kLoudFrames + kEdgeFrames - frame);
            const float loud =
                fromEdge >= kEdgeFrames
                    ? 1
                    : 0.5f - 0.5f * std::cos(std::numbers::pi_v<float> * fromEdge / kEdgeFrames);
            signal[2 * frame] = 0.5f + loud * (c.left - 0.5f);
            signal[2 * frame + 1] = 0.5f + loud * (c.right - 0.5f);
        }
        EXPECT_LE(peakOf(limited(signal)), Limiter::kCeiling);

        const float needed = Limiter::kCeiling / std::max(c.left, c.right);
        for (const int side : {0, 1}) {
            const std::vector<float> gains = gainsOver(signal, side);
            // It starts to turn down no sooner than it must, and is down by the time the peak comes out.
            EXPECT_EQ(gains[kPeakAt - kEdgeFrames - Limiter::kLookaheadFrames - 1], 1);
            EXPECT_NEAR(gains[kPeakAt], needed, kGrain);
            EXPECT_NEAR(*std::ranges::min_element(gains), needed, kGrain) << "No more than needed";
            float steepest = 0;
            for (std::size_t i = 1; i < gains.size(); ++i) {
                steepest = std::max(steepest, std::abs(gains[i] - gains[i - 1]));
            }
            EXPECT_LE(steepest, (1 - needed) / Limiter::kLookaheadFrames + kGrain)
                << "The gain turns over the look-ahead";

            // A peak that comes alone is held for a moment, then let go.
            const int released = kPeakAt + kLoudFrames + kEdgeFrames / 2 + Limiter::kLookaheadFrames +
                                 static_cast<int>(Limiter::kHoldSeconds * kRate);
            EXPECT_NEAR(gains[released - kEdgeFrames], needed, kGrain) << "Held";
            const float left = (1 - gains[released + static_cast<int>(Limiter::kReleaseSeconds * kRate)]);
            EXPECT_NEAR(left / (1 - needed), std::exp(-1.f), 0.02f);
            EXPECT_EQ(gains.back(), 1);
        }
    }
}

/// A tone on both sides, whose samples fall `phase` of a cycle after its peaks.
Signal tone(float seconds, double hertz, float peak, double phase) {
    Signal signal;
    for (int frame = 0; frame < static_cast<int>(seconds * kRate); ++frame) {
        const double cycles = hertz * frame / kRate + phase;
        // It swells in over a tenth of a second, as a sound does, since a step would overshoot.
        const double swell = std::min(1.0, frame / (0.1 * kRate));
        signal.insert(signal.end(), 2,
                      static_cast<float>(swell * peak * std::cos(2 * std::numbers::pi * cycles)));
    }
    return signal;
}

TEST(Limiter, HoldsThePeaksBetweenSamplesUnderTheCeiling) {
    struct Case {
        const char* what;
        double hertz;
        float peak;
        double phase;
        float samplePeak;  ///< Of the tone as it goes in.
    };
    const Case cases[] = {
        {"a quarter of the rate, peaking halfway between samples", kRate / 4.0, 1.1f, 0.125, 0.78f},
        {"a sixth of the rate, whose samples fall a twelfth of a cycle from its peaks", kRate / 6.0, 1,
         1 / 12.0, 0.866f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Signal signal = tone(0.5f, c.hertz, c.peak, c.phase);
        EXPECT_NEAR(peakOf(signal), c.samplePeak, 0.01f) << "The samples miss as much of the peak";
        const Signal out = limited(signal);
        // A tone's peak between samples is its peak, at the gain of the samples around it.
        float least = 1;
        float most = 0;
        for (std::size_t frame = kRate / 5; frame < framesOf(signal); ++frame) {
            const float in = signal[2 * (frame - kLate)];
            if (std::abs(in) < c.peak / 4) continue;
            const float gain = out[2 * frame] / in;
            least = std::min(least, gain);
            most = std::max(most, gain);
        }
        // Four times as many points as samples find a peak to within 0.2 dB, as a loudness meter's do.
        EXPECT_LE(most * c.peak, Limiter::kCeiling * 1.01f);
        EXPECT_GE(least * c.peak, Limiter::kCeiling * 0.98f) << "No more than needed";
    }
}

TEST(Limiter, HoldsTheGainThroughTheCyclesOfALowTone) {
    // A gain that rose between the peaks of a tone and fell again at each would distort it.
    constexpr float kPeak = 1.5f;
    constexpr float kGrain = 1e-3f;
    for (const double hertz : {35.0, 40.0, 50.0, 100.0}) {
        SCOPED_TRACE(hertz);
        const Signal signal = tone(1, hertz, kPeak, 0);
        const std::vector<float> gains = gainsOver(signal, 0);
        // Once the tone has swelled in; it starts from nothing, which gives no gain.
        const auto steady = std::ranges::minmax(std::vector(gains.begin() + kRate / 5, gains.end()));
        EXPECT_NEAR(steady.min, Limiter::kCeiling / kPeak, kGrain);
        EXPECT_LT(steady.max - steady.min, kGrain);
    }
}

}  // namespace
}  // namespace engine::test
