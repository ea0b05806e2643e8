/*
 * Matches the stored language code to one of the offered choices and makes the button that shows a
 * choice.
 */
#include "lobby/LanguageButton.h"

#include <algorithm>

namespace baccarat {

LanguageChoice storedLanguage(log::Place caller) {
    const auto stored = std::ranges::find(kLanguageChoices, languageCode(), &LanguageChoice::code);
    if (stored != kLanguageChoices.end()) return *stored;
    log::assertFailed("Bad language code!!!", caller);
    return {};
}

Button* languageButton(const LanguageChoice& language, bool selected, float fontSize) {
    // The selected image is paired with dark ink and the other with white, so image and title
    // colour have to change together.
    Button* choice = stillButton(selected ? "ui/option/option_btn_language_select.png"
                                          : "ui/option/option_btn_language_unselect.png");
    choice->setTitle(desc(language.nameKey),
                     TextStyle{.size = fontSize, .color = selected ? kButtonInk : kWhite});
    return choice;
}

}  // namespace baccarat
