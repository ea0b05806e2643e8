// A fixture for the runs that try to break the whole game.
//
// Each is short by default and repeats exactly. The environment makes another or a longer one:
//   BACCARAT_STRESS_SEED=7 BACCARAT_STRESS_LENGTH=200000 stress_tests --gtest_filter='MonkeyRun.*'
#pragma once

#include <cstdint>
#include <string>

#include "tests/journeys/Journey.h"

namespace baccarat::test {

class Stress : public Journey {
protected:
    Stress();
    ~Stress() override;

    static std::uint32_t seed();

    /// How many events, messages or rounds to run.
    static int length(int byDefault);

    /// From a lobby with nothing over it, to the first room of the classic or the cheapest tournament
    /// channel.
    void sitDownIn(int channel);

    /// Does what a player would to get out of any screen. True once the lobby answers to a tap again.
    [[nodiscard]] bool findWayToLobby();

    /// Runs frames until the server has sent an event of that name. It uses the network's tamperer.
    [[nodiscard]] bool stepUntilEvent(const std::string& name, float seconds);

    void draw();

    /// The scene and the texts on it, for a failure's message.
    std::string describeScreen() const;

private:
    bool lobbyAnswers();
};

}  // namespace baccarat::test
