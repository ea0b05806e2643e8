// The effects that play, each copy at the volume that it started with, added into the mix on the audio
// thread. The engine thread hands them over through a queue that neither side waits on.
#pragma once

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <span>

namespace engine {

class Voices {
public:
    /// More sounds than this at once are not heard apart, so a sound that finds every voice taken is dropped.
    static constexpr int kMost = 32;

    /// A sample of this size is at full scale.
    static constexpr float kFullScale = 32767;

    /// On the engine thread. The samples, interleaved as the mix is, must stay until the audio thread has
    /// stopped.
    void start(std::span<const std::int16_t> samples, float gain);

    /// On the audio thread: adds what every voice plays next into `mix`, and moves the voices on. It
    /// allocates nothing and takes no lock.
    void mixInto(float* mix, std::size_t count);

private:
    struct Voice {
        const std::int16_t* next = nullptr;
        std::size_t left = 0;
        float gain = 0;  ///< From a sample to the mix.
    };

    std::array<Voice, kMost> starting_{};  ///< A ring, from read_ to written_.
    std::atomic<std::uint32_t> written_ = 0;
    std::atomic<std::uint32_t> read_ = 0;
    std::array<Voice, kMost> playing_{};  ///< The audio thread's own.
};

}  // namespace engine
