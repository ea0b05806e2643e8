/*
 * Reads a BMFont text description line by line into two maps, letters by character and kernings by
 * ordered pair, which the lookups then search. A line's first word decides what it fills, and the
 * helpers pick fields out of it by key. Order matters: a `char` line uses the line height and the
 * page names read before it.
 */
#include "engine/text/BitmapFont.h"

#include <charconv>
#include <sstream>

#include "engine/storage/Files.h"

namespace engine {
namespace {

/// What follows `key=` in a line, up to the line's end.
std::string_view valueOf(std::string_view line, const std::string& key) {
    // The leading space makes the key start a word, so it is not found at the end of a longer one.
    const std::string marker = ' ' + key + '=';
    const auto place = line.find(marker);
    return place == std::string_view::npos ? std::string_view{} : line.substr(place + marker.size());
}

template <class T = std::int16_t>
T numberOf(std::string_view line, const std::string& key) {
    // Parsing stops at the first character that is no digit: from `12 y=4` it takes 12. An absent
    // or out-of-range number leaves 0.
    const std::string_view value = valueOf(line, key);
    T number = 0;
    std::from_chars(value.data(), value.data() + value.size(), number);
    return number;
}

char32_t characterOf(std::string_view line, const std::string& key) {
    return numberOf<std::uint32_t>(line, key);
}

std::string_view quotedOf(std::string_view line, const std::string& key) {
    const std::string_view value = valueOf(line, key);
    return value.starts_with('"') ? value.substr(1, value.find('"', 1) - 1) : std::string_view{};
}

}  // namespace

std::unique_ptr<BitmapFont> BitmapFont::load(Files& files, const std::string& path) {
    auto font = std::make_unique<BitmapFont>();
    std::map<int, std::string> pages;
    std::istringstream lines(files.read(path).value_or(""));
    for (std::string line; std::getline(lines, line);) {
        if (line.starts_with("common ")) {
            font->lineHeight_ = numberOf(line, "lineHeight");
        } else if (line.starts_with("page ")) {
            const std::string& page = pages[numberOf(line, "id")] = pathBeside(path, quotedOf(line, "file"));
            if (!files.exists(page)) files.reportMissing(page);
        } else if (line.starts_with("char ")) {
            const PixelRect area{numberOf(line, "x"), numberOf(line, "y"), numberOf(line, "width"),
                                 numberOf(line, "height")};
            // The file measures `yoffset` down from the line's top, while `corner` goes up from
            // its bottom: line height 32, offset 6 and height 20 give 32 - 6 - 20 = 6.
            const Vec2 corner{numberOf(line, "xoffset"),
                              font->lineHeight_ - numberOf(line, "yoffset") - area.height};
            const auto advance = static_cast<float>(numberOf(line, "xadvance"));
            // For a repeated id the first letter stays, whereas a repeated kerning pair takes the
            // last amount.
            font->letters_.try_emplace(characterOf(line, "id"),
                                       Letter{Image(pages[numberOf(line, "page")], area), corner, advance});
        } else if (line.starts_with("kerning ")) {
            font->kernings_[{characterOf(line, "first"), characterOf(line, "second")}] =
                numberOf(line, "amount");
        }
    }
    // A file that cannot be read counts as empty text and so ends here too.
    if (font->lineHeight_ <= 0 || font->letters_.empty()) return nullptr;
    return font;
}

const BitmapFont::Letter* BitmapFont::letter(char32_t character) const {
    const auto found = letters_.find(character);
    return found == letters_.end() ? nullptr : &found->second;
}

float BitmapFont::kerning(char32_t first, char32_t second) const {
    const auto found = kernings_.find({first, second});
    return found == kernings_.end() ? 0 : static_cast<float>(found->second);
}

}  // namespace engine
