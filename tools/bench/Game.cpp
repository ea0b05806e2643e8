/*
 * Plays the game through a launched driver and ends the process as soon as something that a
 * scenario relies on is not there. The ways to a table build on each other: reachClassicTable taps
 * a button of the lobby, so reachLobby has to come first. Waiting goes through `play`, which draws
 * one frame at the end of each stretch unless the run is quick.
 */
#include "tools/bench/Game.h"

#include <cstdlib>
#include <random>

#include "core/SettingKeys.h"
#include "core/Ui.h"
#include "tools/bench/Measuring.h"

namespace baccarat::bench {

Game::Game(const Conditions& conditions) : quick_(conditions.quick) {
    // SDL reads this when its audio starts, so it is set before the launch. The dummy driver needs
    // no sound device.
    setenv("SDL_AUDIODRIVER", "dummy", /*overwrite=*/1);
    std::string error;
    driver_ = Driver::launch({.dataDir = conditions.dataDir, .seed = 1, .sound = true}, error);
    require(driver_ != nullptr, "a game: " + error);
}

Game::~Game() {
    require(driver_->stats().missing.empty(), "no asset to be missing");
}

void Game::openWindow() {
    std::string error;
    const bool opened = driver_->openWindow(error);
    require(opened, "a GL context: " + error);
}

void Game::draw() {
    std::string error;
    const bool drawn = driver_->draw(error);
    require(drawn, "a frame: " + error);
}

void Game::stepFrame() {
    driver_->step(Engine::get().frameInterval());
}

void Game::play(float seconds) {
    driver_->step(seconds);
    if (!quick_) draw();
}

void Game::playUntil(std::string_view what, const std::function<bool()>& condition) {
    constexpr int kPatienceSeconds = 300;
    // The condition is asked before time passes, so one that already holds plays nothing.
    // Otherwise it fails after 300 played seconds.
    for (int second = 0; !condition(); ++second) {
        require(second < kPatienceSeconds, what);
        play(1);
    }
}

Vec2 Game::placeOf(const std::string& image) const {
    const auto node = findImage(image);
    if (!node) fail(image);
    return node->centre;
}

void Game::reachLobby() {
    settings().set(setting::kShowedTutorial, true);
    draw();
    require(reaches("LobbyScene"), "the lobby");
    play(1);
}

void Game::reachClassicTable() {
    tapImage("lobby_btn_go_classic");
    play(0.5f);
    driver_->tap(kFirstRoom);
    require(reaches("GameScene"), "the table");
    play(0.5f);
}

std::string wholeShoe(unsigned seed) {
    constexpr int kFewestCardsPerHand = 4;
    std::mt19937 source(seed);
    // The weights add up to 100, so about 9 in 100 digits are a 2.
    std::discrete_distribution<int> winner{45, 46, 9};
    std::string card;
    while (card.size() < kShoeSize / kFewestCardsPerHand) card += std::to_string(winner(source));
    return card;
}

}  // namespace baccarat::bench
