// The four languages and the one that the player has chosen.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "core/SettingKeys.h"

namespace baccarat {

inline constexpr std::string_view kEnglish = "en";
inline constexpr std::string_view kSimplifiedChinese = "zh";
inline constexpr std::string_view kTraditionalChinese = "zht";
inline constexpr std::string_view kJapanese = "ja";

inline constexpr std::array kLanguageCodes{kEnglish, kSimplifiedChinese, kTraditionalChinese, kJapanese};

/// Empty until the first login has settled it.
inline std::string languageCode() {
    return settings().get(setting::kLanguageCode);
}

}  // namespace baccarat
