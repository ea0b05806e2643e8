/*
 * Lists the offered languages as buttons with the stored one lit. A press only opens a question;
 * the setting changes when that is confirmed.
 */
#include "lobby/LanguageSelectPopup.h"

#include "core/CommonPopup.h"
#include "core/GameManager.h"
#include "lobby/LanguageButton.h"

namespace baccarat {
namespace {

constexpr float kRowPitch = 90;
constexpr float kFontSize = 31;

void changeLanguage(std::string_view code) {
    // Stored before the scene changes, so that the login scene already finds the new code.
    settings().set(setting::kLanguageCode, std::string(code));
    game().goToLogInScene();
}

void askToChangeLanguage(std::string_view code) {
    // Capturing the view is enough, because the codes are compile-time constants that outlive the
    // popup.
    CommonPopup::show({.title = desc("desc_popup_language_title"),
                       .text = desc("desc_popup_language_content"),
                       .caption = desc("desc_popup_language_button"),
                       .onOk = [code] { changeLanguage(code); },
                       .hasCloseButton = true});
}

}  // namespace

void LanguageSelectPopup::init() {
    setupBg(PopupSize::Middle);
    setupTitle("desc_option_language");
    setupButtonExit();
    setupButtonLanguage();
}

void LanguageSelectPopup::setupButtonLanguage() {
    const LanguageChoice stored = storedLanguage();
    // The four rows stand at 90, 0, -90 and -180 from the centre, so a fifth language would come
    // at -270.
    Vec2 position = centre() + Vec2{0, 90};
    for (const LanguageChoice& language : kLanguageChoices) {
        Button* choice = add(languageButton(language, language.code == stored.code, kFontSize), position);
        choice->onPress(thenClick([code = language.code] { askToChangeLanguage(code); }));
        position.y -= kRowPitch;
    }
}

}  // namespace baccarat
