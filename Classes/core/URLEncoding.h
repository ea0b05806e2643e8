// Percent-encoding that lets only ASCII letters and digits through, and its decoder.
#pragma once

#include <string>
#include <string_view>

namespace baccarat {

class URLEncoding {
public:
    /// The encoder holds no state, so its operations can as well be called on the class.
    static const URLEncoding& getInstance();

    static std::string UriEncode(std::string_view text);

    /// A "+" stays, and so does a "%" without two hexadecimal digits after it.
    static std::string UriDecode(std::string_view text);
};

}  // namespace baccarat
