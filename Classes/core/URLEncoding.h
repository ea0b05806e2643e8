// Percent-encoding that lets only ASCII letters and digits through, and its decoder.
#pragma once

#include <string>
#include <string_view>

namespace baccarat {

class URLEncoding {
public:
    URLEncoding() = delete;

    /// The bytes in `alsoKept` pass unchanged too.
    static std::string UriEncode(std::string_view text, std::string_view alsoKept = {});

    /// A "+" stays, and so does a "%" without two hexadecimal digits after it.
    static std::string UriDecode(std::string_view text);
};

}  // namespace baccarat
