// A fixture that plays the whole game against the local server, looking only at what shows on the screen.
#pragma once

#include <string>

#include <gmock/gmock.h>

#include "tests/support/TempDir.h"
#include "tools/drive/Onlooker.h"

namespace baccarat::test {

class Journey : public testing::Test, protected Onlooker {
protected:
    /// Every journey ends by checking that no asset was missing.
    void TearDown() override { quit(); }

    /// Starts the game, ending the one that runs. By default a fresh installation that repeats exactly.
    void launch(Driver::Options options = {.seed = 1});

    /// Starts, or restarts, the one installation that lasts as long as the test.
    void launchKept();

    /// From the splash, through the tutorial if it shows, to a lobby with nothing over it.
    void reachLobby();

    // These fail the test when there is no such node.
    void tapImage(const std::string& part);
    void tapText(const std::string& text);

    /// The local player's account, and what the server holds in it.
    std::string userId() const;
    server::Purse purse() const;

    TempDir folder_;

private:
    void quit();
};

}  // namespace baccarat::test
