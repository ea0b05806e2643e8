/*
 * Reads the atlas line by line: a blank line ends a page, the next line names the page image, and
 * lines whose first word has no colon at its end name regions. A region is stored once its size is
 * read, with the position read before it.
 */
#include "engine/skeleton/SkeletonAtlas.h"

#include <sstream>
#include <utility>

#include "engine/base/Log.h"
#include "engine/storage/Files.h"

namespace engine {
namespace {

void readPair(std::istream& values, int& first, int& second) {
    char comma = 0;
    values >> first >> comma >> second;
}

}  // namespace

SkeletonAtlas readSkeletonAtlas(Files& files, const std::string& path) {
    SkeletonAtlas atlas;
    std::string page;
    std::string region;
    PixelRect area;
    std::istringstream lines(files.read(path).value_or(""));
    for (std::string line; std::getline(lines, line);) {
        // A line of blanks alone becomes empty, as npos + 1 is 0.
        line.erase(line.find_last_not_of(" \t\r") + 1);
        std::istringstream values(line);
        std::string key;
        values >> key;
        if (key.empty()) {
            page.clear();
            region.clear();
        } else if (page.empty()) {
            page = pathBeside(path, line);
            if (!files.exists(page)) files.reportMissing(page);
        } else if (!key.ends_with(':')) {
            region = line;
        } else if (key == "rotate:" && !line.ends_with("false")) {
            // Clearing the name makes the region's size line pass without storing anything.
            log::warning("{}: skipped the rotated region {}", path, std::exchange(region, {}));
        } else if (key == "xy:") {
            readPair(values, area.x, area.y);
        } else if (key == "size:" && !region.empty()) {
            readPair(values, area.width, area.height);
            // The first of two regions with one name stays.
            if (area.width > 0 && area.height > 0) atlas.try_emplace(region, page, area);
        }
    }
    return atlas;
}

}  // namespace engine
