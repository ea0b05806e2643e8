// The app's read-only resources and its writable data folder. No path leaves the resources folder.
#pragma once

#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace engine {

class Files {
public:
    /// Creates the data folder, for its owner only, when it does not exist.
    Files(std::filesystem::path resourcesDir, std::filesystem::path dataDir);

    /// Where a resource lies; nothing when it does not exist, or its path is absolute or holds "..".
    std::optional<std::filesystem::path> locate(std::string_view path) const;
    bool exists(std::string_view path) const { return locate(path).has_value(); }

    /// The whole file. One that is not there is reported missing.
    std::optional<std::string> read(std::string_view path);

    /// Logs, once for each, an asset or animation that was asked for and is absent or damaged.
    void reportMissing(std::string_view what);
    const std::set<std::string, std::less<>>& missing() const { return missing_; }

    const std::filesystem::path& writablePath() const { return dataDir_; }

private:
    std::filesystem::path resourcesDir_;
    std::filesystem::path dataDir_;
    std::set<std::string, std::less<>> missing_;
};

std::optional<std::string> readFile(const std::filesystem::path& file);

/// Replaces a file in one step with one that only its owner can read. Logs and returns false on failure.
bool writePrivateFile(const std::filesystem::path& file, std::string_view content);

}  // namespace engine
