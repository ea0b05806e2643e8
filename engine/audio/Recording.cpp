/*
 * Turns float samples into 16-bit ones in a buffer and puts them into a WAV file one full buffer
 * at a time. The header is written twice: first with no data, to hold its place, and again in
 * `finish`, when the size is known. The first failure stays in `failure_`, which stops further
 * sample writes and is what `error` reports. After `finish` the file handle is gone, so neither
 * `write` nor a second `finish` may follow.
 */
#include "engine/audio/Recording.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cerrno>
#include <cmath>
#include <cstring>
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

/// About six seconds of stereo at 44.1 kHz.
constexpr std::size_t kBufferedSamples = 1 << 19;

// WAV is little-endian, and the samples go out as they are in memory.
static_assert(std::endian::native == std::endian::little);

template <class T>
unsigned char* put(unsigned char* at, T value) {
    // Lowest byte first: 44100, which is 0xAC44, goes out as 44 AC 00 00 when T is 32 bits wide.
    // The calls name T, since it decides how many bytes the field takes.
    for (std::size_t byte = 0; byte < sizeof(T); ++byte) {
        *at++ = static_cast<unsigned char>(value >> (8 * byte));
    }
    return at;
}

// A four-letter tag is an array of five with its closing zero, which stays out of the file.
unsigned char* put(unsigned char* at, const char (&tag)[5]) {
    return std::copy_n(tag, 4, at);
}

}  // namespace

std::unique_ptr<Recording> Recording::create(const std::filesystem::path& file, int rate, int channels,
                                             std::string& error) {
    if (file.empty()) {
        error = "no file named to record into";
        return nullptr;
    }
    std::FILE* opened = std::fopen(file.c_str(), "wb");
    if (!opened) {
        error = "cannot write " + file.string() + ": " + std::strerror(errno);
        return nullptr;
    }
    // The buffer is the recording's own, so that it knows how much of it reached the file.
    std::setvbuf(opened, nullptr, _IONBF, 0);
    std::unique_ptr<Recording> recording(new Recording(opened, file, rate, channels));
    if (!recording->writeHeader()) {
        // Called for its clean-up: it closes the file, fills in the reason and keeps the
        // destructor from finishing again.
        recording->finish(error);
        return nullptr;
    }
    return recording;
}

Recording::Recording(std::FILE* file, const std::filesystem::path& path, int rate, int channels)
    : file_(file, std::fclose), path_(path), rate_(rate), channels_(channels), buffered_(kBufferedSamples) {}

Recording::~Recording() {
    std::string error;
    if (!finished_ && !finish(error)) log::warning("{}", error);
}

bool Recording::writeHeader() {
    const auto frameBytes = static_cast<std::uint16_t>(channels_ * kSampleBytes);
    std::array<unsigned char, kHeaderBytes> header{};
    unsigned char* at = put(header.data(), "RIFF");
    // The RIFF size leaves out the tag and the size field themselves, 8 bytes: with 400 bytes of
    // data it is 436.
    at = put<std::uint32_t>(at, kHeaderBytes - 8 + dataBytes_);
    at = put(put(at, "WAVE"), "fmt ");
    // The size of the six fields from here to the "data" tag: 2 + 2 + 4 + 4 + 2 + 2.
    at = put<std::uint32_t>(at, 16);
    at = put<std::uint16_t>(at, kPcm);
    at = put<std::uint16_t>(at, static_cast<std::uint16_t>(channels_));
    at = put<std::uint32_t>(at, static_cast<std::uint32_t>(rate_));
    at = put<std::uint32_t>(at, static_cast<std::uint32_t>(rate_) * frameBytes);
    at = put<std::uint16_t>(at, frameBytes);
    at = put<std::uint16_t>(at, 8 * kSampleBytes);
    put<std::uint32_t>(put(at, "data"), dataBytes_);
    if (std::fwrite(header.data(), 1, header.size(), file_.get()) == header.size()) return true;
    fail(errno);
    return false;
}

void Recording::fail(int code) {
    int none = 0;
    // Only the first failure is kept, as later ones tend to follow from it. A code of 0 would read
    // as no failure, so EIO takes its place.
    failure_.compare_exchange_strong(none, code != 0 ? code : EIO);
}

void Recording::write(const float* samples, std::size_t count) {
    while (count > 0 && failure_.load(std::memory_order_relaxed) == 0) {
        const std::size_t part = std::min(count, buffered_.size() - bufferedCount_);
        for (std::size_t i = 0; i < part; ++i) {
            // Clamped before scaling, as a louder mix would not fit 16 bits: 1.5 becomes 32767 and
            // -1 becomes -32767.
            buffered_[bufferedCount_ + i] =
                static_cast<std::int16_t>(std::lrint(std::clamp(samples[i], -1.f, 1.f) * kFullScale));
        }
        bufferedCount_ += part;
        samples += part;
        count -= part;
        if (bufferedCount_ == buffered_.size()) flush();
    }
}

void Recording::flush() {
    const std::size_t bytes = bufferedCount_ * kSampleBytes;
    // Emptied even when the write fails or is skipped, so that `write` always finds room.
    bufferedCount_ = 0;
    if (failure_.load(std::memory_order_relaxed) != 0) return;
    // Compared with the room left, since adding to `dataBytes_` first could wrap around its 32
    // bits.
    if (bytes > kMostDataBytes - dataBytes_) {
        fail(EFBIG);
        return;
    }
    errno = 0;
    const std::size_t written = std::fwrite(buffered_.data(), 1, bytes, file_.get());
    // A short write still counts what got through, so that the header can cover it.
    dataBytes_ += static_cast<std::uint32_t>(written);
    if (written != bytes) fail(errno);
}

std::string Recording::error() const {
    const int failure = failure_.load();
    return failure == 0 ? "" : "cannot write " + path_.string() + ": " + std::strerror(failure);
}

bool Recording::finish(std::string& error) {
    finished_ = true;
    flush();
    // A frame cut short at the end is left out.
    const std::uint32_t frameBytes = static_cast<std::uint32_t>(channels_) * kSampleBytes;
    // In stereo a frame is 4 bytes, so 4098 bytes count as 4096.
    dataBytes_ -= dataBytes_ % frameBytes;
    // Even on a full disk the header's place is there to be written over.
    if (std::fseek(file_.get(), 0, SEEK_SET) == 0) {
        writeHeader();
    } else {
        fail(errno);
    }
    // Released first, or the pointer would close the file a second time.
    if (std::fclose(file_.release()) != 0) fail(errno);
    error = this->error();
    return error.empty();
}

}  // namespace engine
