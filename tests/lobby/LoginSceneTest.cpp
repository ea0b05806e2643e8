#include "lobby/LoginScene.h"
#include "tests/support/GameTest.h"

namespace baccarat::test {
namespace {

using testing::IsEmpty;
using testing::SizeIs;

using LoginSceneTest = GameTest;

TEST_F(LoginSceneTest, LogsInOnceASecondAfterItShows) {
    show(LoginScene::create());
    step(0.9f);
    EXPECT_THAT(transport_->pending(), IsEmpty());
    step(0.2f);
    EXPECT_THAT(transport_->pending("/login"), SizeIs(1));
    // The request stays unanswered, and still no second one may follow.
    step(5);
    EXPECT_THAT(transport_->pending("/login"), SizeIs(1));
}

TEST_F(LoginSceneTest, FadesWithItsTitleAndThenHandsOverToTheLobby) {
    show(LoginScene::create())->setupLoginProcessByLogInStstus(LogInStatus::LoggedIn);
    step(0.25f);
    // Half of 255 after 0.25 s, so the fade takes about half a second.
    EXPECT_NEAR(shownImage("splash_bg")->opacity(), 128, 10);
    EXPECT_NEAR(shownImage("splash_title_en")->opacity(), 128, 10);
    step(0.3f);
    EXPECT_TRUE(runningScene<StandInLobby>());
}

TEST_F(LoginSceneTest, OnlyLogsAnUnknownStatus) {
    show(LoginScene::create())->setupLoginProcessByLogInStstus(static_cast<LogInStatus>(4));
    // Stops short of the login at one second, so the three nodes are the untouched scene.
    step(0.9f);
    EXPECT_TRUE(logged("Bad log in status!!!"));
    EXPECT_THAT(shownNodes(), SizeIs(3));
}

}  // namespace
}  // namespace baccarat::test
