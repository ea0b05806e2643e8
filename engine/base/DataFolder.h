// Where a program keeps its user's data.
#pragma once

#include <filesystem>
#include <string_view>

namespace engine {

/// `name` within the XDG data folder.
std::filesystem::path userDataFolder(std::string_view name);

/// Creates a folder, for its owner only, unless it exists. Logs and returns false on failure.
bool createPrivateDirectory(const std::filesystem::path& folder);

}  // namespace engine
