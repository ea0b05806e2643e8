/*
 * The engine thread fills a ring of new sounds, and the audio thread moves them to its own voices
 * before it mixes. Each index has one writer, and its release store shows the other side that the
 * slots are ready to read or to reuse.
 */
#include "engine/audio/Voices.h"

#include <algorithm>

namespace engine {

void Voices::start(std::span<const std::int16_t> samples, float gain) {
    const std::uint32_t written = written_.load(std::memory_order_relaxed);
    // The counters run on and wrap; their unsigned difference is still the number waiting. A full
    // ring drops the sound.
    if (written - read_.load(std::memory_order_acquire) == kMost) return;
    starting_[written % kMost] = {samples.data(), samples.size(), gain / kFullScale};
    written_.store(written + 1, std::memory_order_release);
}

void Voices::mixInto(float* mix, std::size_t count) {
    const std::uint32_t written = written_.load(std::memory_order_acquire);
    std::uint32_t read = read_.load(std::memory_order_relaxed);
    for (; read != written; ++read) {
        // A voice with nothing left is free.
        const auto free = std::ranges::find(playing_, std::size_t{0}, &Voice::left);
        if (free != playing_.end()) *free = starting_[read % kMost];
    }
    read_.store(read, std::memory_order_release);
    for (Voice& voice : playing_) {
        const std::size_t part = std::min(voice.left, count);
        for (std::size_t i = 0; i < part; ++i) mix[i] += voice.gain * static_cast<float>(voice.next[i]);
        voice.next += part;
        voice.left -= part;
    }
}

}  // namespace engine
