// The app's read-only resources, which no path can leave, and the reading and writing of whole files.
#pragma once

#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace engine {

class Files {
public:
    explicit Files(std::filesystem::path resourcesDir);

    /// Where a resource lies; nothing when it does not exist, or its path is absolute or holds "..".
    std::optional<std::filesystem::path> locate(std::string_view path) const;
    bool exists(std::string_view path) const { return locate(path).has_value(); }

    /// The whole file. One that is not there is reported missing.
    std::optional<std::string> read(std::string_view path);

    /// Logs, once for each, an asset or animation that was asked for and is absent or damaged.
    void reportMissing(std::string_view what);
    const std::set<std::string, std::less<>>& missing() const { return missing_; }

private:
    std::filesystem::path resourcesDir_;
    std::set<std::string, std::less<>> missing_;
};

std::optional<std::string> readFile(const std::filesystem::path& file);

/// Replaces a file in one step with one that only its owner can read. Logs and returns false on failure.
bool writePrivateFile(const std::filesystem::path& file, std::string_view content);

}  // namespace engine
