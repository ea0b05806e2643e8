/*
 * Forwards both directions to the engine's URL text helpers, so a change to the escaping rules
 * there reaches every caller here.
 */
#include "core/URLEncoding.h"

#include "engine/base/UrlText.h"

namespace baccarat {

const URLEncoding& URLEncoding::getInstance() {
    static constexpr URLEncoding kInstance;
    return kInstance;
}

std::string URLEncoding::UriEncode(std::string_view text) {
    return engine::percentEncode(text, "");
}

std::string URLEncoding::UriDecode(std::string_view text) {
    return engine::percentDecode(text);
}

}  // namespace baccarat
