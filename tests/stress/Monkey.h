// Handles the phone at random. It prefers buttons that it has seldom pressed, so that it gets everywhere, and
// now and then it stays at a table for long enough to see a game through.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "server/rules/Dice.h"
#include "tools/drive/Driver.h"

namespace baccarat::test {

class Monkey {
public:
    explicit Monkey(std::uint32_t seed) : dice_(seed) {}

    /// One tap, drag, key, text, pause or trip to the background.
    void act(Driver& driver);

private:
    struct Target {
        const engine::Node* node;
        engine::Vec2 point;
    };

    bool isStaying(const Driver& driver);
    std::vector<Target> targets(bool staying);
    int& pressesOf(const Target& target);
    engine::Vec2 anywhere();
    engine::Vec2 aim(bool staying);
    void drag(Driver& driver, bool staying);
    void fumble(Driver& driver);
    void type(Driver& driver);

    server::Dice dice_;
    std::map<std::string, int> presses_;
    bool wasAtTable_ = false;
    int eventsToStay_ = 0;
};

}  // namespace baccarat::test
