// A fixture that plays the whole game against the local server, looking only at what shows on the screen.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "tests/support/TempDir.h"
#include "tools/drive/Driver.h"

namespace baccarat::test {

/// The top room cell of the lobby.
inline constexpr engine::Vec2 kFirstRoom{320, 740};

class Journey : public testing::Test {
protected:
    /// Every journey ends by checking that no asset was missing.
    void TearDown() override { quit(); }

    /// Starts the game, ending the one that runs. By default a fresh installation that repeats exactly.
    void launch(Driver::Options options = {.seed = 1});

    /// Starts, or restarts, the one installation that lasts as long as the test.
    void launchKept();

    /// From the splash, through the tutorial if it shows, to a lobby with nothing over it.
    void reachLobby();

    /// Runs frames until `condition` holds. False when it has not after `seconds`.
    [[nodiscard]] bool stepUntil(const std::function<bool()>& condition, float seconds = 10);

    /// Runs frames until that scene shows without a spinner.
    [[nodiscard]] bool reaches(const std::string& scene);

    /// The topmost node that shows an image whose path holds `part`.
    std::optional<ShownNode> findImage(const std::string& part) const;
    std::optional<ShownNode> findText(const std::string& text) const;
    std::optional<ShownNode> findClass(const std::string& className) const;
    std::optional<ShownNode> find(const std::function<bool(const ShownNode&)>& wanted) const;
    std::vector<std::string> texts() const;
    bool isBusy() const;

    // These fail the test when there is no such node.
    void tapImage(const std::string& part);
    void tapText(const std::string& text);

    /// The local player's account, and what the server holds in it.
    std::string userId() const;
    server::Purse purse() const;

    TempDir folder_;
    std::unique_ptr<Driver> driver_;

private:
    void quit();

    bool realTime_ = false;
};

}  // namespace baccarat::test
