/*
 * Finds the resources from the program's own path, through Linux's /proc.
 */
#include "platform/desktop/Folders.h"

namespace baccarat {

namespace fs = std::filesystem;

fs::path resourcesFolder() {
    std::error_code ignored;
    // /games/bin/baccarat gives /games/resources. If the link cannot be read, the result is the
    // relative path "resources".
    return fs::read_symlink("/proc/self/exe", ignored).parent_path().parent_path() / "resources";
}

}  // namespace baccarat
