// The languages as the options and the language picker offer them: each on a button with its name.
#pragma once

#include <array>
#include <string_view>

#include "core/Language.h"
#include "core/Ui.h"

namespace baccarat {

struct LanguageChoice {
    std::string_view code;
    std::string_view nameKey;
};

inline constexpr std::array<LanguageChoice, kLanguageCodes.size()> kLanguageChoices{{
    {kEnglish, "desc_option_english"},
    {kSimplifiedChinese, "desc_option_simplified_Chinese"},
    {kTraditionalChinese, "desc_option_traditional_Chinese"},
    {kJapanese, "desc_option_Japanese"},
}};

/// A stored code that is none of ours is reported at the caller's place and gives a choice without a name.
LanguageChoice storedLanguage(log::Place caller = log::here());

Button* languageButton(const LanguageChoice& language, bool selected, float fontSize);

}  // namespace baccarat
