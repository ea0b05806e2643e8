#include "core/URLEncoding.h"

#include "engine/base/UrlText.h"

namespace baccarat {

std::string URLEncoding::UriEncode(std::string_view text) {
    return engine::percentEncode(text, "");
}

std::string URLEncoding::UriDecode(std::string_view text) {
    return engine::percentDecode(text);
}

}  // namespace baccarat
