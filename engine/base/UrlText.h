// Percent-encoding, and the splitting of a URL or a frame into its fields.
#pragma once

#include <string>
#include <string_view>

namespace engine {

/// The marks that mean nothing in any part of a URL.
inline constexpr std::string_view kUnreservedMarks = "-._~";

/// Every byte but the ASCII letters and digits and those in `alsoKept` becomes an escape such as "%2F".
std::string percentEncode(std::string_view text, std::string_view alsoKept = kUnreservedMarks);

/// A "+" stays, and so does a broken escape.
std::string percentDecode(std::string_view text);

/// Whether some "%" lacks its two hexadecimal digits.
bool hasBrokenEscape(std::string_view text);

/// Takes from `text` what stands before the first `separator`, and the separator with it.
std::string_view takeUntil(std::string_view& text, char separator);

}  // namespace engine
