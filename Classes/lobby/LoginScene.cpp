/*
 * Shows the splash picture for a second and then starts the login sequence. The outcome comes back
 * as a status: success fades the splash and opens the lobby, a repeated login is handed to the
 * game manager, and the other two outcomes show a popup and leave the splash in place.
 */
#include "lobby/LoginScene.h"

#include "BuildSettings.h"
#include "core/CommonPopup.h"
#include "core/GameManager.h"
#include "engine/Engine.h"
#include "net/NetworkManager.h"

namespace baccarat {
namespace {

constexpr float kSplashSeconds = 1;
constexpr float kFadeSeconds = 0.5f;

void showUpdatePopup() {
    CommonPopup::show({.title = desc("desc_popup_update_title"),
                       .text = desc("desc_popup_update_content"),
                       .caption = desc("desc_popup_update_button"),
                       .onOk = [] { Engine::get().openUrl(build::kStorePage); }});
}

}  // namespace

void LoginScene::init() {
    setupBg();
    run(after(kSplashSeconds, [] { network().runLogInSequence(); }));
}

void LoginScene::setupBg() {
    spriteSplash_ = add(sprite("ui/common/common_splash_bg.png"), kScreenCentre);
    spriteTitle_ = spriteSplash_->add(sprite(localised("ui/common/common_splash_title.png")),
                                      {spriteSplash_->width() / 2, spriteSplash_->height() - 178});
    spriteTitle_->setName("title");
}

void LoginScene::setupLoginProcessByLogInStstus(LogInStatus status) {
    switch (status) {
        case LogInStatus::ReLogIn: return game().reLogInSequence();
        case LogInStatus::LoggedIn: return fadeToLobby();
        case LogInStatus::UpdateRequired: return showUpdatePopup();
        case LogInStatus::ServiceUnavailable: return GameManager::showCanNotServicePopup();
    }
    // Every case above returns, so only a status outside them gets here, and the splash then
    // simply stays.
    log::warning("Bad log in status!!!");
}

void LoginScene::fadeToLobby() {
    spriteTitle_->run(fadeOut(kFadeSeconds));
    spriteSplash_->run(fadeOut(kFadeSeconds));
    // The wait equals the length of the fades started above, so the lobby opens when they are due
    // to end.
    run(after(kFadeSeconds, [] { game().goToLobbyScene(); }));
}

}  // namespace baccarat
