// A WAV file of what the mixer puts out, written as it plays: 16-bit, as a sound card takes it.
#pragma once

#include <atomic>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Recording {
public:
    /// Null, with the reason in `error`, when the file cannot be made or takes not even its header.
    static std::unique_ptr<Recording> create(const std::filesystem::path& file, int rate, int channels,
                                             std::string& error);

    /// Finishes it unless that was done, and logs a failure that nobody asked about.
    ~Recording();

    /// Takes interleaved samples. It allocates nothing, so that the audio thread can call it. Once a
    /// write fails, the rest is dropped.
    void write(const float* samples, std::size_t count);

    /// Why the file is not whole; empty while it is. Any thread may ask.
    std::string error() const;

    /// Writes what is left and the header, which then counts only the frames that reached the file. No
    /// write may run alongside. False, with the reason in `error`, when the file is not whole.
    bool finish(std::string& error);

private:
    Recording(std::FILE* file, const std::filesystem::path& path, int rate, int channels);
    bool writeHeader();
    void flush();
    void fail(int code);

    std::unique_ptr<std::FILE, decltype(&std::fclose)> file_;
    std::filesystem::path path_;
    int rate_;
    int channels_;
    std::uint32_t dataBytes_ = 0;   ///< That reached the file.
    std::atomic<int> failure_ = 0;  ///< The first errno, or 0.
    bool finished_ = false;
    /// Filled on the audio thread and written when full, so that it seldom waits for the disk.
    std::vector<std::int16_t> buffered_;
    std::size_t bufferedCount_ = 0;
};

}  // namespace engine
