// Whether a sound device stopped between two of its buffers, as a phone stops it, judged by the device's
// own clock as each buffer begins. It knows nothing of the mixer, so that tests can hand it any timings.
#pragma once

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstdint>

namespace engine {

class DeviceStops {
public:
    using Clock = std::chrono::steady_clock;

    /// A device that has had nothing for this many of its buffers past the time it played out the last
    /// one has stopped, or the game has been held: far longer than a busy machine keeps the audio thread
    /// waiting, and far shorter than the shortest stop that a phone makes.
    static constexpr int kStoppedBuffers = 2;

    /// What is known as a buffer begins.
    struct Buffer {
        Clock::time_point begins;
        std::size_t frames = 0;
        /// The longest that the game's thread went without ending a frame since the last buffer began, the
        /// wait that it may still be in included.
        Clock::duration gameWait{};
        /// How long the audio thread has waited for a processor while it was ready to run, all told.
        std::chrono::nanoseconds ready{};
        /// How many times the game has gone to the background, all told.
        std::uint32_t stays = 0;
    };

    explicit DeviceStops(int rate) : rate_(rate) {}

    /// Whether the device went without sound since the last buffer. It has played out what it was given by
    /// the time that its buffers add up to, and a device that asks for nothing for a few of its buffers past
    /// that has stopped. When the game's own thread was held through the wait too, as a phone freezes a
    /// busy app, or the audio thread waited for a loaded core, the device plays this buffer straight after
    /// the last one, which came out late with it, so the sound goes on from where it was. A stay in the
    /// background meanwhile is a stop whatever the threads did, since a phone may stop the stream then.
    bool stoppedBefore(const Buffer& buffer) {
        const auto length = std::chrono::duration_cast<Clock::duration>(
            std::chrono::duration<double>(static_cast<double>(buffer.frames) / rate_));
        const Clock::duration gap = buffer.begins - lastBegan_;
        // A thread starved on a loaded core spends its wait ready to run; one that a phone holds does not.
        const bool starved = buffer.ready - readyAtLast_ > gap / 2;
        const bool waited =
            playedOut_ != Clock::time_point{} && buffer.begins - playedOut_ > kStoppedBuffers * length;
        const bool gameWentOn = (buffer.gameWait < gap / 2 && !starved) || buffer.stays != staysAtLast_;
        playedOut_ = std::max(playedOut_, buffer.begins) + length;
        lastBegan_ = buffer.begins;
        readyAtLast_ = buffer.ready;
        staysAtLast_ = buffer.stays;
        return waited && gameWentOn;
    }

private:
    const int rate_;
    Clock::time_point playedOut_;  ///< When the device has played all that it was given.
    Clock::time_point lastBegan_;
    std::chrono::nanoseconds readyAtLast_{};
    std::uint32_t staysAtLast_ = 0;
};

}  // namespace engine
