// A gain that reaches each new level in a straight line over a few milliseconds, never in a step, so that
// no sound starts, stops or changes its volume mid-wave, which the ear hears as a click.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>

namespace engine {

class Ramp {
public:
    /// When a move sets off.
    enum class Start {
        /// With the next frame that the audio thread applies the gain to.
        AtOnce,
        /// With the first sample that is not silent, so that a sound that has yet to come, however late,
        /// rises from its first sample; while there is sound, at once.
        OnSound,
    };

    explicit Ramp(float gain);

    /// From any thread: the gain leaves wherever it stands for `target`, and reaches it `frames` frames
    /// after it sets off.
    void moveTo(float target, int frames, Start start = Start::AtOnce);

    /// On the audio thread: scales interleaved samples, a whole number of frames of them. It allocates
    /// nothing and takes no lock.
    void apply(float* samples, std::size_t frames, int channels);

    /// On the audio thread, where a stream that stopped has already cut the sound: the gain drops to
    /// silence at once, and from there it moves to its target over `frames` frames, or as a move asked for
    /// since takes it.
    void riseFromSilence(int frames);

    /// From any thread: whether the audio thread has taken the gain all the way to the last target asked
    /// for, and that is `target`.
    bool hasReached(float target) const;

private:
    /// The target's bits, then whether the move waits for sound and the frames to the target, in one word,
    /// so that the audio thread never reads half of a change.
    static std::uint64_t command(float target, int frames, Start start);

    std::atomic<std::uint64_t> asked_;
    std::atomic<std::uint64_t> reached_;  ///< The command that the gain has carried out, or 0.

    // The audio thread's own.
    std::uint64_t heard_;
    float gain_;
    float target_;
    float step_ = 0;
    std::uint32_t framesLeft_ = 0;
    bool waitsForSound_ = false;
};

}  // namespace engine
