/*
 * Decodes and encodes UTF-8 one character at a time, with one table of lower bounds for both
 * directions. Counting and cutting repeat the decoding step, which takes at least one byte each
 * time, so their loops end on malformed input too.
 */
#include "engine/base/Utf8.h"

#include <array>
#include <bit>

namespace engine::utf8 {
namespace {

/// The lowest character that needs one, two, three and four bytes.
constexpr std::array<char32_t, 4> kLowest{0, 0x80, 0x800, 0x10000};

bool isCharacter(char32_t value) {
    return value <= 0x10FFFF && (value < 0xD800 || value > 0xDFFF);
}

}  // namespace

char32_t takeFirst(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    if (lead < 0x80) return lead;

    // The leading ones of the first byte give the length: 0xE2 has three, so two bytes follow. A
    // stray continuation byte has one, which gives 0. On failure only the lead byte is gone, and
    // the next call starts right after it.
    const auto following = static_cast<std::size_t>(std::countl_one(lead) - 1);
    if (following == 0 || following >= kLowest.size() || following > text.size()) return kReplacement;
    char32_t value = lead & (0x3Fu >> following);
    for (const char byte : text.substr(0, following)) {
        if ((byte & 0xC0) != 0x80) return kReplacement;
        value = value << 6 | static_cast<char32_t>(byte & 0x3F);
    }
    // Refuses overlong forms: 0xC0 0x80 gives 0, below the 0x80 where two bytes begin.
    if (value < kLowest[following] || !isCharacter(value)) return kReplacement;
    text.remove_prefix(following);
    return value;
}

void append(std::string& text, char32_t character) {
    if (!isCharacter(character)) character = kReplacement;
    std::size_t following = kLowest.size() - 1;
    while (character < kLowest[following]) --following;
    // The cast keeps the low byte: with two bytes following, 0xFF80 becomes 0x3FE0, hence 0xE0.
    const unsigned marker = following == 0 ? 0 : 0xFF80u >> following;
    text += static_cast<char>(marker | character >> (6 * following));
    while (following-- > 0) text += static_cast<char>(0x80 | (character >> (6 * following) & 0x3F));
}

std::size_t length(std::string_view text) {
    std::size_t count = 0;
    for (; !text.empty(); ++count) takeFirst(text);
    return count;
}

std::string_view prefix(std::string_view text, std::size_t count) {
    std::string_view rest = text;
    for (; count > 0 && !rest.empty(); --count) takeFirst(rest);
    return text.substr(0, text.size() - rest.size());
}

}  // namespace engine::utf8
