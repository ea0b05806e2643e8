/*
 * Turns bytes into percent escapes and back, and cuts texts at separators. Decoding and the check
 * for broken escapes share one reader of a single escape, so they agree on which escapes are
 * whole. Malformed input raises no error: decoding passes it through, and the check reports it.
 */
#include "engine/base/UrlText.h"

#include <algorithm>
#include <charconv>
#include <optional>

namespace engine {
namespace {

constexpr std::string_view kHexDigits = "0123456789ABCDEF";
constexpr std::size_t kEscapeLength = 3;

bool isLetterOrDigit(char c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

/// The byte that the escape at the start of `text` stands for, if one stands there.
std::optional<char> leadingEscape(std::string_view text) {
    if (text.size() < kEscapeLength || text.front() != '%') return std::nullopt;
    const char* end = text.data() + kEscapeLength;
    unsigned char byte = 0;
    // The parse reaches the end only if both characters are hexadecimal. In "%4G" it stops at "G",
    // so there is no escape.
    if (std::from_chars(text.data() + 1, end, byte, 16).ptr != end) return std::nullopt;
    return static_cast<char>(byte);
}

}  // namespace

std::string percentEncode(std::string_view text, std::string_view alsoKept) {
    std::string encoded;
    encoded.reserve(text.size() * kEscapeLength);
    for (const char c : text) {
        if (isLetterOrDigit(c) || alsoKept.find(c) != std::string_view::npos) {
            encoded += c;
        } else {
            // A plain char may be negative and could not index the digits. The byte 0xE9 gives 14
            // and 9, hence "%E9".
            const auto byte = static_cast<unsigned char>(c);
            encoded += {'%', kHexDigits[byte / 16], kHexDigits[byte % 16]};
        }
    }
    return encoded;
}

std::string percentDecode(std::string_view text) {
    std::string decoded;
    decoded.reserve(text.size());
    while (!text.empty()) {
        const auto escaped = leadingEscape(text);
        decoded += escaped.value_or(text.front());
        text.remove_prefix(escaped ? kEscapeLength : 1);
    }
    return decoded;
}

bool hasBrokenEscape(std::string_view text) {
    for (; !text.empty(); text.remove_prefix(1)) {
        if (text.front() == '%' && !leadingEscape(text)) return true;
    }
    return false;
}

std::string_view takeUntil(std::string_view& text, char separator) {
    const auto head = text.substr(0, text.find(separator));
    // Without a separator the head is the whole text, and one byte more would pass its end.
    text.remove_prefix(std::min(head.size() + 1, text.size()));
    return head;
}

}  // namespace engine
