/*
 * Drives the two reward boxes of the lobby through their whole cycle: waiting, ready, tapped,
 * answered and drawn. Each test enters the lobby, sets the remaining times or mission points on
 * the game model, and reads back captions, images, sounds and requests. Time passes only through
 * `step`, so a countdown or an animation can be stopped just before or just after a turning point.
 * Server answers are handed in by `transport_->answer`, which lets a test look at the lobby while
 * a request is still open.
 */
#include "tests/lobby/LobbyTest.h"

namespace baccarat::test {
namespace {

using testing::Contains;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::SizeIs;

class RewardBoxesTest : public LobbyTest {
protected:
    // Counts over the whole of `sounds_`, so the expected numbers below are running totals: 1,
    // then 2, then 4.
    long itemSounds() const { return std::ranges::count(sounds_, "sound/effect_box_item.mp3"); }
};

TEST_F(RewardBoxesTest, CaptionsShowTheWaitInWholeMinutes) {
    // Minutes are rounded down: 3'599 s is 59 m, not 60 m. The two boxes differ in that the
    // mission box splits off hours, so 14'400 s reads 240 m on one and 4 h 0 m on the other. Below
    // 60 s both change to a text of their own instead of 0 m.
    const struct {
        int seconds;
        const char* free;
        const char* mission;
    } cases[]{{14'400, "240 m", "4 h 0 m"},
              {3'600, "60 m", "1 h 0 m"},
              {3'599, "59 m", "59 m"},
              {60, "1 m", "1 m"},
              {59, "1 m less", "1 m less"}};
    enterLobby();
    for (const auto& [seconds, free, mission] : cases) {
        game().setRemainTimeFreeBox(seconds);
        game().setRemainTimeMissionBox(seconds);
        EXPECT_EQ(caption(kFreeBox), free);
        EXPECT_EQ(caption(kMissionBox), mission);
    }
    EXPECT_FALSE(shownImage("animation_btn_free_box"));
    // The server may find a box ready while its countdown runs.
    game().setRemainTimesFromServer(0, 0);
    EXPECT_EQ(caption(kFreeBox), "");
    EXPECT_TRUE(shownImage("lobby_btn_free_box_open"));
    // Starts both countdowns again at 59 s, so that the step of 60 s below runs them out locally,
    // without word from the server.
    game().setRemainTimeFreeBox(59);
    game().setRemainTimeMissionBox(59);

    setOwn(&DataUser::missionPoints, 7);
    step(60);
    EXPECT_EQ(caption(kFreeBox), "");
    EXPECT_EQ(shownImage("animation_btn_free_box")->content().animation, "run_en");
    EXPECT_EQ(caption(kMissionBox), "7/10");
    EXPECT_TRUE(shownImage("mission_point_dark"));
}

TEST_F(RewardBoxesTest, TheFreeBoxAsksOnceAndCountsDownWithoutWaitingForTheAnswer) {
    enterLobby();
    tap(kFreeBox);
    // The wait shows before the request has been answered. Ten seconds later it still runs, so
    // further taps open and close the bubble and send nothing.
    EXPECT_EQ(caption(kFreeBox), "60 m");
    transport_->answer("type=2", R"({"result":"ok","type":"2","rewards":[]})");
    step(10);
    tap(kFreeBox);
    EXPECT_TRUE(shows(desc("desc_bubble_freebox")));
    tap(kFreeBox);
    EXPECT_FALSE(shows(desc("desc_bubble_freebox")));
    EXPECT_THAT(transport_->pending(), IsEmpty());
}

TEST_F(RewardBoxesTest, TheMissionBoxOpensFromTenPoints) {
    enterLobby();
    setOwn(&DataUser::missionPoints, 9);
    tap(kMissionBox);
    EXPECT_TRUE(shows(desc("desc_bubble_missionbox")));
    EXPECT_THAT(transport_->pending(), IsEmpty());

    setOwn(&DataUser::missionPoints, 10);
    EXPECT_TRUE(shownImage("lobby_btn_mission_box_open"));
    EXPECT_FALSE(shownImage("mission_point_dark"));
    tap(kMissionBox);
    EXPECT_THAT(transport_->pending("type=3"), SizeIs(1));
    EXPECT_EQ(caption(kMissionBox), "4 h 0 m");
    EXPECT_FALSE(shows(desc("desc_bubble_missionbox")));
}

TEST_F(RewardBoxesTest, DrawsFourRewardsInTurnAndThenCountsThemAll) {
    enterLobby();
    setOwn(&DataUser::missionPoints, 10);
    tap(kMissionBox);
    transport_->answer("type=3", R"({"result":"ok","type":"3","rewards":[{"rewardtype":0,"amount":500},
        {"rewardtype":1,"amount":20},{"rewardtype":77,"amount":33},{"rewardtype":3,"amount":4},
        {"rewardtype":0,"amount":111}]})");
    EXPECT_THAT(sdkCalls_, Contains(sdk::Call{"Tapjoy::trackEvent", {"Lobby", "missionbox", "1"}}));
    // The steps below are measured against the animation's own length: 1.4 + 0.2 + 0.7 = 2.3 s
    // have passed before the long step, which ends 0.1 s before the animation does. The last 0.2 s
    // carry the effect past its end.
    const float seconds =
        static_cast<Skeleton*>(shownImage("animation_free_box_open"))->duration("mission_box_en");
    step(1.4f);
    EXPECT_EQ(itemSounds(), 0);
    step(0.2f);
    EXPECT_EQ(itemSounds(), 1);
    step(0.7f);
    EXPECT_EQ(itemSounds(), 2);

    step(seconds - 2.4f);
    EXPECT_EQ(itemSounds(), 4);
    // Five rewards came but four are drawn. The fifth, 111, appears only in the closing sum, 500 +
    // 111 = 611. The unknown type 77 still takes its turn with its amount and leaves a log entry.
    EXPECT_THAT(shownTexts(), IsSupersetOf({"500", "20", "33", "4"}));
    EXPECT_FALSE(shows("111") || shows("+611"));
    EXPECT_TRUE(logged("Bad property type!!!"));
    // The boxes take no tap while the effect is running.
    tap(kFreeBox);
    EXPECT_THAT(transport_->pending(), IsEmpty());

    step(0.2f);
    EXPECT_FALSE(shownImage("common_bg_dark"));
    EXPECT_THAT(shownTexts(), IsSupersetOf({"+611", "+20", "+4"}));
}

}  // namespace
}  // namespace baccarat::test
