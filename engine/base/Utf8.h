// Reads UTF-8 by whole characters. A byte that belongs to no character counts as one replacement mark.
#pragma once

#include <string>
#include <string_view>

namespace engine::utf8 {

inline constexpr char32_t kReplacement = U'\uFFFD';

/// Takes the first character off a text that is not empty.
char32_t takeFirst(std::string_view& text);

void append(std::string& text, char32_t character);

std::size_t length(std::string_view text);

/// The first `count` characters, or all if there are fewer.
std::string_view prefix(std::string_view text, std::size_t count);

}  // namespace engine::utf8
