/*
 * Finds and reads resources below one directory, and reads or replaces whole files by their full
 * path. Resource paths are checked before they are joined to the directory. Failures come back as
 * empty values or false, and a missing resource is logged once however often it is asked for.
 */
#include "engine/storage/Files.h"

#include <cerrno>
#include <cstdlib>
#include <fstream>

#include <unistd.h>

#include "engine/base/Log.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

bool staysInside(std::string_view path) {
    constexpr auto kAbsent = std::string_view::npos;
    // Any ".." is refused, even inside a name such as "a..b".
    return !path.starts_with('/') && path.find("..") == kAbsent && path.find('\0') == kAbsent;
}

bool writeAll(int descriptor, std::string_view content) {
    while (!content.empty()) {
        const ssize_t written = ::write(descriptor, content.data(), content.size());
        // A write may take only part of the content, and one interrupted by a signal is tried
        // again.
        if (written < 0 && errno != EINTR) return false;
        if (written > 0) content.remove_prefix(static_cast<std::size_t>(written));
    }
    return ::fdatasync(descriptor) == 0;
}

}  // namespace

Files::Files(fs::path resourcesDir) : resourcesDir_(std::move(resourcesDir)) {}

std::optional<fs::path> Files::locate(std::string_view path) const {
    if (!staysInside(path)) return std::nullopt;
    fs::path file = resourcesDir_ / path;
    std::error_code ignored;
    if (!fs::is_regular_file(file, ignored)) return std::nullopt;
    return file;
}

std::optional<std::string> Files::read(std::string_view path) {
    const auto file = locate(path);
    auto content = file ? readFile(*file) : std::nullopt;
    if (!content) reportMissing(path);
    return content;
}

void Files::reportMissing(std::string_view what) {
    if (missing_.emplace(what).second) log::warning("Missing or damaged: {}", what);
}

std::optional<std::string> readFile(const fs::path& file) {
    std::error_code error;
    const auto size = fs::file_size(file, error);
    if (error) return std::nullopt;
    std::string content(size, '\0');
    // A file that shrank since its size was taken fails here rather than coming back padded with
    // zeros.
    if (!std::ifstream(file, std::ios::binary).read(content.data(), std::ssize(content))) return std::nullopt;
    return content;
}

bool writePrivateFile(const fs::path& file, std::string_view content) {
    // The draft lies in the same directory, so rename can replace the file in one step; until then
    // the old content stays.
    std::string draft = file.string() + ".XXXXXX";
    const int descriptor = ::mkstemp(draft.data());  // Readable by its owner only.
    const bool saved =
        descriptor >= 0 && writeAll(descriptor, content) && ::rename(draft.c_str(), file.c_str()) == 0;
    // errno is read here, before close and unlink can change it.
    if (!saved) log::error("Cannot write {}: {}", file.string(), std::generic_category().message(errno));
    if (descriptor >= 0) {
        ::close(descriptor);
        if (!saved) ::unlink(draft.c_str());
    }
    return saved;
}

}  // namespace engine
