/*
 * Drives the game through the text commands of the driver tool and checks their JSON: what a sound
 * command answers, what is refused, and that a seed decides the whole run. Each line goes through
 * runCommand to the driver that launch() started.
 */
#include "core/AndroidHelper.h"
#include "tests/journeys/Journey.h"
#include "tools/drive/Commands.h"

namespace baccarat::test {
namespace {

using testing::HasSubstr;
using testing::StartsWith;

class DriverCommands : public Journey {
protected:
    std::string run(const std::string& line) { return runCommand(*driver_, line); }
};

TEST_F(DriverCommands, AnswerWithOneLineOfJson) {
    launch();
    EXPECT_THAT(run("effects"), HasSubstr("Tapjoy::startSession()"));
    // Reading the effects also takes them, so a second reading at once is empty.
    EXPECT_EQ(run("effects"), R"({"ok":true,"sounds":[],"volumes":[],"urls":[],"sdk":[]})");
    EXPECT_EQ(run("step 3"), R"({"ok":true})");
    EXPECT_THAT(run("tree"), StartsWith(R"({"ok":true,"scene":"LobbyScene","nodes":[{"class":"LobbyScene",)"
                                        R"("depth":0,"x":320,"y":568,"width":640,"height":1136},)"));
    // The space in the name shows that the rest of the line is the path.
    const auto file = folder_.path() / "a shot.png";
    EXPECT_EQ(run("shot " + file.string()), R"({"ok":true})");
    EXPECT_GT(std::filesystem::file_size(file), 10'000U);
    EXPECT_THAT(run("stats"), HasSubstr(R"("missing":[])"));
}

TEST_F(DriverCommands, RefuseWhatMakesNoSense) {
    launch();
    // Missing, surplus, negative, non-finite and huge arguments are refused, as are a file that
    // cannot be written and typing when no field has the focus.
    for (const char* line : {"", "fly", "step", "step -1", "step nan", "step 1e30", "tap 1", "tap 1 2 3",
                             "back 1", "shot", "shot /no/such/folder/a.png", "type nobody listens"}) {
        EXPECT_THAT(run(line), StartsWith(R"({"ok":false,"error":")")) << line;
    }
}

TEST_F(DriverCommands, ASeedRepeatsARunExactly) {
    const auto play = [this](std::uint32_t seed) {
        launch({.seed = seed});
        reachLobby();
        AndroidHelper::purchase("gold_099");
        driver_->step(1);
        tapImage("lobby_btn_start");
        driver_->step(60);
        return run("tree") + run("effects");
    };
    const std::string first = play(7);
    // Proves that the purchase went through, so that the comparison below covers it.
    EXPECT_THAT(first, HasSubstr("trackPurchase"));
    // Compared with == because EXPECT_EQ would print both trees in full.
    EXPECT_TRUE(play(7) == first);
    EXPECT_FALSE(play(8) == first);
}

}  // namespace
}  // namespace baccarat::test
