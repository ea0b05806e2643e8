/*
 * Builds a column of five buttons and keeps the sound button in step with the stored settings. No
 * field holds the sound state: it is read back from the stored background volume whenever it is
 * needed. A tap on the sound button writes both volumes, pauses or resumes the music, and then
 * redraws the button from what was stored.
 */
#include "lobby/OptionPopup.h"

#include "BuildSettings.h"
#include "core/GameManager.h"
#include "lobby/LanguageButton.h"
#include "lobby/LanguageSelectPopup.h"
#include "sdk/Helpshift.h"

namespace baccarat {
namespace {

constexpr TextStyle kMenuStyle{.size = 32};

// Only the background volume is consulted. That is enough because toggleSound() always writes the
// effect volume together with it.
bool isSoundOn() {
    return settings().get(setting::kAudioVolumeBg) != 0;
}

void showHelp() {
    Helpshift::setNameAndEmail(game().getDataUserSelf().nickname, "");
    Helpshift::showFAQs();
}

Button* menuButton(std::string_view titleKey) {
    Button* entry = stillButton("ui/option/option_btn_common.png");
    entry->setTitle(desc(titleKey), kMenuStyle);
    return entry;
}

}  // namespace

void OptionPopup::init() {
    setupBg(PopupSize::Middle);
    setupTitle("desc_option_title");
    setupLabel();
    setupButtonExit();
    setupButtonsMenu();
}

void OptionPopup::setupLabel() {
    const TextStyle heading{.size = 33, .color = {181, 196, 214}};
    add(text("desc_option_sound", heading), centre() + Vec2{0, 193});
    add(text("desc_option_language", heading), centre() + Vec2{9, 65});
}

void OptionPopup::setupButtonsMenu() {
    // Heights are offsets from the popup's centre, so a negative one lies in the lower half.
    const auto addEntry = [this](Button* entry, float aboveCentre, Listener<> action) {
        add(entry, centre() + Vec2{0, aboveCentre})->onPress(thenClick(std::move(action)));
    };
    // The button must exist before updateSoundButton(), which dereferences it to set its picture
    // and title.
    btnSound_ = stillButton("");
    updateSoundButton();
    addEntry(btnSound_, 137, [this] { toggleSound(); });
    addEntry(languageButton(storedLanguage(), true, kMenuStyle.size), 5, LanguageSelectPopup::show);
    addEntry(menuButton("desc_option_help"), -114, showHelp);
    addEntry(menuButton("desc_option_privacy"), -190, [] { Engine::get().openUrl(build::kPrivacyPage); });
    addEntry(menuButton("desc_option_terms"), -264, [] { Engine::get().openUrl(build::kTermsPage); });
}

void OptionPopup::toggleSound() {
    // Read before either volume is overwritten, since the new state is the opposite of the stored
    // one.
    const bool on = !isSoundOn();
    settings().set(setting::kAudioVolumeBg, on ? kMusicVolume : 0);
    settings().set(setting::kAudioVolumeEffect, on ? kEffectVolume : 0);
    if (on) {
        game().resumeAudioBg();
    } else {
        game().pauseAudioBg();
    }
    // Must follow both writes, because the button's state comes from the settings and not from
    // `on`.
    updateSoundButton();
}

void OptionPopup::updateSoundButton() {
    const bool on = isSoundOn();
    btnSound_->setImage(on ? "ui/option/option_btn_sound_on.png" : "ui/option/option_btn_sound_off.png");
    btnSound_->setTitle(desc(on ? "desc_option_on" : "desc_option_off"), kMenuStyle);
}

}  // namespace baccarat
