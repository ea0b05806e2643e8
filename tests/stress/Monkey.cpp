/*
 * Feeds the game random but weighted input: taps, drags, typing, the Back key, waits and absences.
 * `act` does one deed per call and usually lets some time pass after it. Aiming gathers the nodes
 * that would hear a touch and leans towards those pressed less often, by tallies kept between
 * calls. On arriving at a table the monkey may decide to stay, and then for a set number of deeds
 * it avoids what would take it away.
 */
#include "tests/stress/Monkey.h"

#include <algorithm>
#include <array>

#include <fmt/core.h>

#include "core/GameManager.h"
#include "core/Ui.h"
#include "engine/Engine.h"
#include "engine/scene/Stage.h"

namespace baccarat::test {
namespace {

enum class Deed { Press, TapAnywhere, Drag, Back, Fumble, Wait, GoAway };

// In the order of `Deed`.
constexpr std::array kRoamingPercents{62, 6, 9, 5, 8, 8, 2};
// Both rows add up to 100. The zeros rule out deeds that could leave the table: a tap anywhere may
// hit the lobby button, and a fumble aims without the staying filter and may press Back.
constexpr std::array kStayingPercents{58, 0, 3, 0, 0, 38, 1};

constexpr int kStayPercent = 15;
constexpr int kClassicStay = 150;
constexpr int kTournamentStay = 400;
constexpr int kTypePercent = 60;
constexpr int kQuitPercent = 2;

constexpr std::array kPauses{0.f, 0.f, 0.05f, 0.05f, 0.1f, 0.3f};
constexpr std::array kWaits{0.5f, 0.5f, 1.f, 2.f, 4.f};
constexpr std::array kShortAbsences{0.f, 1.f, 5.f, 17.f, 38.f, 59.f};
constexpr std::array kAbsences{0.f, 1.f, 5.f, 17.f, 38.f, 59.f, 61.f, 400.f, 15'000.f};

Stage& stage() {
    return Engine::get().stage();
}

bool hearsTouches(const Node& node) {
    const auto* button = dynamic_cast<const Button*>(&node);
    // A disabled button does not count, while the other two kinds are known by class name alone.
    const bool listens =
        button ? button->isEnabled() : classNameOf(node) == "BetZone" || classNameOf(node) == "EditBox";
    return listens && node.isShown();
}

bool coversScreen(const Node& node) {
    return node.width() >= kDesignSize.width && node.height() >= kDesignSize.height;
}

bool isQuitButton(const Node& node) {
    return node.content().image.ends_with("btn_ok.png") &&
           std::ranges::any_of(node.parent()->children(), [](const auto& sibling) {
               return sibling->content().text == desc("desc_popup_quit_content");
           });
}

}  // namespace

void Monkey::act(Driver& driver) {
    // Typing returns early, so it neither uses up the stay nor adds a pause.
    if (stage().focus() && dice_.chance(kTypePercent)) return type(driver);
    const bool staying = isStaying(driver);
    switch (static_cast<Deed>(dice_.weighted(staying ? kStayingPercents : kRoamingPercents))) {
        case Deed::Press: driver.tap(aim(staying)); break;
        case Deed::TapAnywhere: driver.tap(anywhere()); break;
        case Deed::Drag: drag(driver, staying); break;
        case Deed::Back: driver.back(); break;
        case Deed::Fumble: fumble(driver); break;
        case Deed::Wait: driver.step(dice_.pick(kWaits)); break;
        case Deed::GoAway: driver.away(staying ? dice_.pick(kShortAbsences) : dice_.pick(kAbsences)); break;
    }
    // Two of the six pauses are zero, so the next deed can follow with no time passed.
    driver.step(dice_.pick(kPauses));
}

bool Monkey::isStaying(const Driver& driver) {
    const bool atTable = driver.sceneName() == "GameScene";
    // The old value is swapped out for comparison, so the dice are thrown on arriving and not on
    // every call. A classic table is stayed at 15 times in 100, a tournament 30.
    if (std::exchange(wasAtTable_, atTable) != atTable) {
        const bool stays = atTable && dice_.chance(game().isTournament() ? 2 * kStayPercent : kStayPercent);
        eventsToStay_ = stays ? (game().isTournament() ? kTournamentStay : kClassicStay) : 0;
    }
    // A count of 150 gives true for 150 calls and then runs below zero, where it does no harm
    // until the next arrival sets it.
    return eventsToStay_-- > 0;
}

/// What a finger can reach, but for what would end the fun too soon.
std::vector<Monkey::Target> Monkey::targets(bool staying) {
    // Thrown once per call, so one answer holds for the whole walk over the scene.
    const bool mayQuit = dice_.chance(kQuitPercent);
    std::vector<Target> found;
    forEachNode(*stage().runningScene(), [&](Node& node, int) {
        if (!hearsTouches(node)) return;
        // A listener as large as the screen takes the touches meant for whatever was found before
        // it, so those are dropped. It can still be a target itself.
        if (coversScreen(node)) found.clear();
        // While staying, the lobby button is left out; while roaming, the quit button is, except
        // for 2 calls in 100.
        if (staying ? node.content().image.ends_with("btn_lobby.png") : !mayQuit && isQuitButton(node)) {
            return;
        }
        const Vec2 point = node.toScene().bounds({{}, node.size()}).centre();
        // A node can be shown and yet have its centre off the screen, where no finger reaches.
        if (Rect{{}, kDesignSize}.contains(point)) found.push_back({&node, point});
    });
    return found;
}

int& Monkey::pressesOf(const Target& target) {
    const Vec2 place = target.node->position();
    // Keyed by class and rounded position rather than by pointer, so the tally carries over when a
    // screen is built again with new nodes.
    return presses_[fmt::format("{} {:.0f} {:.0f}", classNameOf(*target.node), place.x, place.y)];
}

Vec2 Monkey::anywhere() {
    constexpr int kBeyond = 20;
    // Reaches 20 units past each edge, so touches just outside the design area occur too.
    return {dice_.between(-kBeyond, static_cast<int>(kDesignSize.width) + kBeyond),
            dice_.between(-kBeyond, static_cast<int>(kDesignSize.height) + kBeyond)};
}

Vec2 Monkey::aim(bool staying) {
    const std::vector<Target> all = targets(staying);
    if (all.empty()) return anywhere();
    const Target& one = dice_.pick(all);
    const Target& other = dice_.pick(all);
    // Of two random picks, the one pressed less wins: with tallies of 7 and 2, the second. A tie
    // goes to the first, and both picks may be the same node.
    const Target& rarer = pressesOf(one) <= pressesOf(other) ? one : other;
    ++pressesOf(rarer);
    return rarer.point;
}

void Monkey::drag(Driver& driver, bool staying) {
    const Vec2 from = aim(staying);
    // A finger that rests on a button outlasts whatever the game does meanwhile.
    if (dice_.chance(20)) return driver.drag(from, from, dice_.pick(kWaits));
    const Vec2 to = anywhere();
    driver.drag(from, to, dice_.pick(kPauses));
}

/// Several inputs within one frame, as a slow frame or a second hand brings them.
void Monkey::fumble(Driver& driver) {
    Vec2 finger = aim(false);
    for (int inputs = dice_.between(2, 4); inputs > 0; --inputs) {
        stage().touchBegan(finger);
        // Back or an absence between the two touches can remove what the finger is holding.
        if (dice_.chance(25)) stage().keyReleased(Key::Back);
        if (dice_.chance(3)) driver.away(1);
        stage().touchEnded(finger);
        // The aim changes after the finger is lifted, so each press ends where it began.
        if (dice_.chance(50)) finger = aim(false);
    }
}

void Monkey::type(Driver& driver) {
    // Among these are an empty text, broken UTF-8 and a very long line. The one with a zero byte
    // is built from characters, as a literal would be cut short there.
    static const std::vector<std::string> kTexts{"",       "Ann",          "b",
                                                 "admin",  "two words",    "バカラ百家乐",
                                                 "🂡🎲",     "%s{}\"\\&=#?", "\xff\xc3\x28\xe2\x82",
                                                 "a\nb\t", {'a', '\0'},    std::string(5000, 'W')};
    // Needs a focused field, which `act` has checked. There may be more backspaces than characters
    // to delete.
    for (int keys = dice_.between(0, 15); keys > 0; --keys) stage().keyPressed(Key::Backspace);
    // Leaves the text as an unfinished composition, as an input method does before the user
    // confirms it.
    if (dice_.chance(20)) return stage().focus()->setComposition(dice_.pick(kTexts));
    driver.type(dice_.pick(kTexts));
}

}  // namespace baccarat::test
