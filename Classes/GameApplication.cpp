/*
 * Builds the view, connects the services and opens the login scene at launch, then halts and
 * revives the game around a stay in the background. The two background callbacks hand over through
 * settings: the first stores the time, the table's round and a flag, and the second reads the flag
 * to choose between a new login, a resync or neither. The host bridge is set on construction and
 * withdrawn as the last step of destruction.
 */
#include "GameApplication.h"

#include "core/AndroidHelper.h"
#include "core/GameManager.h"
#include "core/SettingKeys.h"
#include "core/Sound.h"
#include "core/Views.h"
#include "engine/audio/Audio.h"
#include "engine/base/WallClock.h"
#include "engine/net/SocketTransport.h"
#include "engine/scene/Stage.h"
#include "lobby/LobbyScene.h"
#include "lobby/LoginScene.h"
#include "net/NetworkManager.h"
#include "profile/ShopPopup.h"
#include "profile/UserInfoPopup.h"
#include "sdk/Facebook.h"
#include "sdk/Tapjoy.h"

namespace baccarat {
namespace {

Screens allScreens() {
    return {.createLoginScene = LoginScene::create,
            .createLobbyScene = LobbyScene::create,
            .showShop = ShopPopup::show,
            .showUserInfo = UserInfoPopup::showWithDataUser,
            .isUserInfoOpen = [] { return runningScene()->childOfType<UserInfoPopup>() != nullptr; }};
}

}  // namespace

GameApplication::GameApplication(LaunchOptions options) : options_(std::move(options)) {
    AndroidHelper::setBridge(options_.host);
}

GameApplication::~GameApplication() {
    // The scene still talks to both managers as it leaves.
    if (launched_) Engine::get().stage().clear();
    NetworkManager::destroyInstance();
    // Comes after the scene has been cleared, because game() makes a new manager when there is
    // none, and a late call from a leaving scene would bring one back.
    GameManager::destroyInstance();
    AndroidHelper::setBridge(nullptr);
}

SurfaceFormat GameApplication::surfaceFormat() const {
    return {.red = 8, .green = 8, .blue = 8, .alpha = 8, .depth = 24, .stencil = 8};
}

bool GameApplication::didFinishLaunching() {
    launched_ = true;
    Facebook::init();

    Engine& engine = Engine::get();
    // A view that the host has already made is kept.
    if (!engine.platform().hasView()) engine.platform().createView("norvikBaccarat", surfaceFormat());
    engine.setFrameInterval(1.f / 60);
    engine.stage().setDesignSize(kDesignSize);
    prepareEffects();

    Tapjoy::connect(build::kOfferWallKey);
    Tapjoy::startSession();
    Tapjoy::setDebugEnabled(false);

    network().setServer(options_.serverHost, options_.transport ? options_.transport : makeSocketTransport());
    // The manager starts with an empty set of screens, so they are handed over before the first
    // scene change.
    game().setScreens(allScreens());
    game().goToLogInScene();
    engine.stage().switchScene();
    return true;
}

void GameApplication::didEnterBackground() {
    game().stopWatchDog();
    Engine::get().stopFrames();
    settings().set(setting::kTimeBackground, wallclock::now());
    // Only a running table has a round to remember; from another scene both keys keep their
    // earlier values.
    if (const auto* table = runningScene<TableView>()) {
        settings().set(setting::kRoundCurrent, table->getCountTournament());
        settings().set(setting::kIsExistBetAmountTotal, table->getIsExistBetAmountSelfTotal());
    }
    settings().set(setting::kIsEnteredBackground, true);
    Engine::get().audio().pauseAll();
    Tapjoy::endSession();
}

void GameApplication::willEnterForeground() {
    game().stopWatchDog();
    Engine::get().startFrames();
    // Read before it is cleared, so a second foreground call in a row finds false and starts no
    // resync.
    const bool wasAway = settings().get(setting::kIsEnteredBackground);
    settings().set(setting::kIsEnteredBackground, false);
    settings().set(setting::kTimeForeground, wallclock::now());

    // A required update wins over the resync, whether or not the game was away. The flag is used
    // up here, so the next return takes the usual path.
    if (settings().get(setting::kHaveToUpdate)) {
        settings().set(setting::kHaveToUpdate, false);
        log::debug("강제 업데이트, 로그인 씬으로 전환");
        game().goToLogInScene();
    } else if (wasAway) {
        game().runForegroundSequence();
    }
    Engine::get().audio().resumeAll();
    Tapjoy::startSession();
}

}  // namespace baccarat
