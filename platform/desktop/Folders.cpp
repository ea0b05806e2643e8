#include "platform/desktop/Folders.h"

#include <cstdlib>

namespace baccarat {

namespace fs = std::filesystem;

fs::path resourcesFolder() {
    std::error_code ignored;
    return fs::read_symlink("/proc/self/exe", ignored).parent_path().parent_path() / "resources";
}

fs::path defaultDataFolder() {
    const char* data = std::getenv("XDG_DATA_HOME");
    if (data && fs::path(data).is_absolute()) return fs::path(data) / "baccarat";
    const char* home = std::getenv("HOME");
    return fs::path(home ? home : ".") / ".local/share/baccarat";
}

}  // namespace baccarat
