#include "engine/audio/Recording.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>

#include "engine/base/Log.h"

namespace engine {
namespace {

constexpr std::uint32_t kHeaderBytes = 44;
constexpr std::uint16_t kPcm = 1;
constexpr std::uint16_t kSampleBytes = sizeof(std::int16_t);
constexpr float kFullScale = std::numeric_limits<std::int16_t>::max();

/// A WAV file's sizes are 32 bits wide, so it holds no more than this.
constexpr std::uint32_t kMostDataBytes = std::numeric_limits<std::uint32_t>::max() - kHeaderBytes;

/// Writes in large blocks, so that the audio thread seldom waits for the disk.
constexpr std::size_t kFileBufferBytes = 1 << 20;

// WAV is little-endian, and the samples go out as they are in memory.
static_assert(std::endian::native == std::endian::little);

template <class T>
void put(std::FILE* file, T value) {
    for (std::size_t byte = 0; byte < sizeof(T); ++byte)
        std::fputc(static_cast<int>(value >> (8 * byte)) & 0xff, file);
}

}  // namespace

std::unique_ptr<Recording> Recording::create(const std::filesystem::path& file, int rate, int channels,
                                             std::string& error) {
    std::FILE* opened = std::fopen(file.c_str(), "wb");
    if (!opened) {
        error = "cannot write " + file.string();
        return nullptr;
    }
    std::setvbuf(opened, nullptr, _IOFBF, kFileBufferBytes);
    std::unique_ptr<Recording> recording(new Recording(opened, file, rate, channels));
    recording->writeHeader();
    return recording;
}

Recording::Recording(std::FILE* file, const std::filesystem::path& path, int rate, int channels)
    : file_(file, std::fclose), path_(path), rate_(rate), channels_(channels) {}

Recording::~Recording() {
    std::rewind(file_.get());
    writeHeader();
    if (std::ferror(file_.get()) || std::fflush(file_.get()) != 0 || failed_) {
        log::warning("The recording {} is not whole", path_.string());
    }
}

void Recording::writeHeader() {
    std::FILE* file = file_.get();
    const auto frameBytes = static_cast<std::uint16_t>(channels_ * kSampleBytes);
    std::fputs("RIFF", file);
    put<std::uint32_t>(file, kHeaderBytes - 8 + dataBytes_);
    std::fputs("WAVEfmt ", file);
    put<std::uint32_t>(file, 16);
    put<std::uint16_t>(file, kPcm);
    put<std::uint16_t>(file, static_cast<std::uint16_t>(channels_));
    put<std::uint32_t>(file, static_cast<std::uint32_t>(rate_));
    put<std::uint32_t>(file, static_cast<std::uint32_t>(rate_) * frameBytes);
    put<std::uint16_t>(file, frameBytes);
    put<std::uint16_t>(file, 8 * kSampleBytes);
    std::fputs("data", file);
    put<std::uint32_t>(file, dataBytes_);
}

void Recording::write(const float* samples, std::size_t count) {
    while (count > 0) {
        const std::size_t part = std::min(count, converted_.size());
        const std::uint32_t bytes = static_cast<std::uint32_t>(part * kSampleBytes);
        if (failed_ || bytes > kMostDataBytes - dataBytes_) {
            failed_ = true;
            return;
        }
        for (std::size_t i = 0; i < part; ++i) {
            converted_[i] =
                static_cast<std::int16_t>(std::lrint(std::clamp(samples[i], -1.f, 1.f) * kFullScale));
        }
        failed_ = std::fwrite(converted_.data(), kSampleBytes, part, file_.get()) != part;
        dataBytes_ += bytes;
        samples += part;
        count -= part;
    }
}

}  // namespace engine
