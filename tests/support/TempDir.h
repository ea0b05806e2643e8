// A folder that exists for the length of a test.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

namespace baccarat::test {

// Makes the folder on construction and removes it with its contents on destruction, so paths below
// it hold only while this lives.
class TempDir {
public:
    TempDir() {
        std::string pattern = std::filesystem::temp_directory_path() / "baccarat-XXXXXX";
        // mkdtemp writes the final name over the X's, so the pattern must be a writable string.
        if (!::mkdtemp(pattern.data())) std::abort();
        path_ = pattern;
    }

    ~TempDir() {
        // With an error code, remove_all reports a failure here instead of throwing out of the
        // destructor.
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }

    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

}  // namespace baccarat::test
