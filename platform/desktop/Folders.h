// Where the desktop's programs find the resources and keep their data.
#pragma once

#include <filesystem>

namespace baccarat {

/// "resources", beside the folder that holds the running program.
std::filesystem::path resourcesFolder();

/// "baccarat" within the XDG data folder.
std::filesystem::path defaultDataFolder();

}  // namespace baccarat
