// A WAV file of what the mixer puts out, written as it plays: 16-bit, as a sound card takes it.
#pragma once

#include <array>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

namespace engine {

class Recording {
public:
    /// Null, with the reason in `error`, when the file cannot be made.
    static std::unique_ptr<Recording> create(const std::filesystem::path& file, int rate, int channels,
                                             std::string& error);

    /// Writes the length into the header, which makes the file whole.
    ~Recording();

    /// Takes interleaved samples. It allocates nothing, so that the audio thread can call it.
    void write(const float* samples, std::size_t count);

private:
    Recording(std::FILE* file, const std::filesystem::path& path, int rate, int channels);
    void writeHeader();

    std::unique_ptr<std::FILE, decltype(&std::fclose)> file_;
    std::filesystem::path path_;
    int rate_;
    int channels_;
    std::uint32_t dataBytes_ = 0;
    bool failed_ = false;
    std::array<std::int16_t, 4096> converted_{};
};

}  // namespace engine
