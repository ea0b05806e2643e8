/*
 * Finds the user's data folder from the environment and creates folders that only their owner can
 * enter.
 */
#include "engine/base/DataFolder.h"

#include <cstdlib>

#include "engine/base/Log.h"

namespace engine {

namespace fs = std::filesystem;

fs::path userDataFolder(std::string_view name) {
    const char* data = std::getenv("XDG_DATA_HOME");
    // A relative path is passed over, as the XDG rules ask.
    if (data && fs::path(data).is_absolute()) return fs::path(data) / name;
    const char* home = std::getenv("HOME");
    return fs::path(home ? home : ".") / ".local/share" / name;
}

bool createPrivateDirectory(const fs::path& folder) {
    std::error_code error;
    // True only for a folder made just now, so one that existed keeps its permissions.
    if (fs::create_directories(folder, error)) fs::permissions(folder, fs::perms::owner_all, error);
    if (error) log::error("Cannot create {}: {}", folder.string(), error.message());
    return !error;
}

}  // namespace engine
