// Where the desktop's programs find the resources.
#pragma once

#include <filesystem>

namespace baccarat {

/// "resources", beside the folder that holds the running program.
std::filesystem::path resourcesFolder();

}  // namespace baccarat
