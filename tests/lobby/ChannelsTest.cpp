/*
 * Drives the lobby with touches, balance changes and server answers, then checks the page, the
 * messages sent and the running scene. enterAt() prepares a lobby, and expectAtRestOn() lets
 * motion finish before it compares page, dot and stored channel. A join has two halves: a tap
 * emits the message, and the answer passed to receive() decides whether the table opens.
 */
#include "table/GameScene.h"
#include "tests/lobby/LobbyTest.h"

namespace baccarat::test {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

constexpr float kPageStep = 540;
constexpr Vec2 kOnTitle{320, 920};
constexpr Vec2 kOnFirstRoom{320, 740};
constexpr Vec2 kOnSecondRoom{320, 560};
constexpr Vec2 kStart{320, 60};
constexpr Vec2 kGoClassic{130, 211};

// An isPlaying of 0 lets the player in and 9 turns the player away. The seated answer names r2__01
// whichever room was asked for, and still opens the table.
constexpr char kSeated[] = R"({"isPlaying":0,"roomid":"r2__01","users":[]})";
constexpr char kRefused[] = R"({"isPlaying":9})";

class ChannelsTest : public LobbyTest {
protected:
    /// Each channel has two rooms.
    void enterAt(int channel, Amount balance = 1'000'000) {
        show(make<Scene>());
        // The stored channel and the balance have to be set before enterLobby(), because the
        // opening page is chosen from them.
        settings().set(setting::kChannelCurrent, channel);
        setOwn(&DataUser::balance, balance);
        enterLobby();
        RoomsByChannel rooms;
        for (int c = 0; c < kChannelCount; ++c) {
            rooms[c] = {{.roomId = fmt::format("r{}__01", c)}, {.roomId = fmt::format("r{}__02", c)}};
        }
        lobby_->updateRoomCells(rooms);
    }

    /// In pages from the first.
    static float scrolled() { return -onScene<ScrollView>()->inner()->position().x / kPageStep; }

    /// The pages, the lit dot and the stored channel all agree.
    void expectAtRestOn(int page) {
        step(1);
        EXPECT_EQ(scrolled(), page);
        EXPECT_EQ(settings().get(setting::kChannelCurrent), page);
        std::vector<float> lit;
        for (const Node* node : shownNodes()) {
            if (node->content().image.ends_with("page_dot.png") && node->opacity() == 255) {
                lit.push_back(node->position().x);
            }
        }
        // Exactly one dot may be lit. Dots stand 40 apart from 220, so page 3 expects 220 + 40 * 3
        // = 340.
        EXPECT_THAT(lit, ElementsAre(220 + 40 * page));
    }

    // Matches a list of exactly one message. An empty roomId must be sent as an empty string,
    // which is how the start button joins without naming a room.
    static auto joins(int channel, const std::string& roomId) {
        return ElementsAre(AllOf(StartsWith("joinroom"), HasSubstr(fmt::format(R"("channel":"{}")", channel)),
                                 HasSubstr(fmt::format(R"("roomid":"{}")", roomId))));
    }

    bool offersChips() { return shows(desc("desc_popup_chips_title")); }
};

TEST_F(ChannelsTest, OpensOnTheStoredChannelOrTheHighestBelowItThatThePlayerCanAfford) {
    // 19,999 is one chip short of channel 3, so the lobby falls back to 2. A large balance does
    // not raise the stored channel, and the stored values 6 and -1, which have no page, open page
    // 1.
    const struct {
        int stored;
        Amount balance;
        int page;
    } cases[]{{3, 20'000, 3},    {3, 19'999, 2},  {5, 1'000, 1},   {0, 0, 0},
              {2, 9'000'000, 2}, {6, 600'000, 1}, {-1, 600'000, 1}};
    for (const auto& [stored, balance, page] : cases) {
        SCOPED_TRACE(fmt::format("stored {} with {}", stored, balance));
        enterAt(stored, balance);
        expectAtRestOn(page);
        tap(kStart);
        EXPECT_THAT(takeEmitted(), joins(page, ""));
    }
}

TEST_F(ChannelsTest, APlayerBelowEveryBuyInIsOfferedChipsUntilTheNextBalance) {
    enterAt(3, 999);
    expectAtRestOn(0);
    tap(kStart);
    EXPECT_TRUE(offersChips());
    EXPECT_THAT(takeEmitted(), IsEmpty());
    back();
    // The amount is still 999, so it is the balance update itself, not more chips, that lets the
    // button join channel 0.
    setOwn(&DataUser::balance, 999);
    tap(kStart);
    EXPECT_THAT(takeEmitted(), joins(0, ""));
}

TEST_F(ChannelsTest, ASwipeOfMoreThanFiftyTurnsOnePageAndNeverJoins) {
    const struct {
        int from;
        float distance;
        int to;
    } cases[]{{2, -50, 2},  {2, -51, 3},  {2, 50, 2},  {2, 51, 1},  {2, -20, 2},
              {2, -900, 3}, {5, -200, 5}, {0, 200, 0}, {1, 700, 0}, {4, -700, 5}};
    // The second grip starts on a room, to show that even the swipe of 20, which turns no page, is
    // not taken as a tap on that room.
    for (const Vec2 grip : {kOnTitle, kOnFirstRoom}) {
        for (const auto& [from, distance, to] : cases) {
            SCOPED_TRACE(fmt::format("page {} by {} at height {}", from, distance, grip.y));
            enterAt(from);
            drag(grip, grip + Vec2{distance, 0}, 4.f / 60);
            expectAtRestOn(to);
            EXPECT_THAT(takeEmitted(), IsEmpty());
        }
    }
}

TEST_F(ChannelsTest, ThePageFollowsTheHandAndGlidesOnEvenIfTheHandSlipsBack) {
    enterAt(2);
    stage().touchBegan(kOnFirstRoom);
    stage().touchMoved(kOnFirstRoom - Vec2{140, 0});
    step();
    // The hand ends 135 left of its start, a quarter of 540, hence 2.25. Its last move was 5 back
    // to the right, yet the page must go on to 3.
    stage().touchEnded(kOnFirstRoom - Vec2{135, 0});
    EXPECT_FLOAT_EQ(scrolled(), 2.25f);
    for (int frame = 0; frame < 10; ++frame) {
        const float before = scrolled();
        step();
        EXPECT_THAT(scrolled() - before, AllOf(testing::Ge(0), testing::Lt(0.13f)));
    }
    expectAtRestOn(3);
}

TEST_F(ChannelsTest, ATouchThatCatchesTheTurningPageDoesNotTurnItAgain) {
    enterAt(1);
    drag(kOnTitle, kOnTitle - Vec2{200, 0}, 0.1f);
    // No step comes between the drag and this touch, so the page is still gliding when it lands.
    tap(Vec2{100, kOnFirstRoom.y});
    expectAtRestOn(2);
}

TEST_F(ChannelsTest, TheStartButtonEntersThePageThatShowsOrOffersChipsForIt) {
    // 20,000 chips buy into channel 3 and no higher; a swipe of 0 is the go-classic button.
    const struct {
        int from;
        float swipe;
        int page;
        bool enters;
    } cases[]{{3, 0, 0, true}, {1, -200, 2, true}, {2, 200, 1, true}, {3, -200, 4, false}};
    for (const auto& [from, swipe, page, enters] : cases) {
        SCOPED_TRACE(fmt::format("from {} by {}", from, swipe));
        enterAt(from, 20'000);
        if (swipe == 0) {
            tap(kGoClassic);
        } else {
            drag(kOnTitle, kOnTitle + Vec2{swipe, 0}, 0.1f);
        }
        // Page 4 comes to rest although 20,000 chips do not cover it: the balance matters at the
        // tap, not at the swipe.
        expectAtRestOn(page);
        tap(kStart);
        EXPECT_EQ(offersChips(), !enters);
        if (enters) {
            EXPECT_THAT(takeEmitted(), joins(page, ""));
        } else {
            EXPECT_THAT(takeEmitted(), IsEmpty());
        }
    }
}

TEST_F(ChannelsTest, ShowsTheFirstThreeRoomsOfAChannelAndHidesTheRest) {
    enterAt(2);
    // The fourth room, and the list for channel 7, which has no page, must not add a number to
    // those shown.
    lobby_->updateRoomCells(
        {{2, {{.roomId = "r2__11"}, {.roomId = "r2__12"}, {.roomId = "r2__13"}, {.roomId = "r2__14"}}},
         {7, {{.roomId = "r7__15"}}}});
    std::vector<std::string> numbers = shownTexts();
    std::erase_if(numbers, [](const std::string& shown) { return !shown.starts_with('#'); });
    EXPECT_THAT(numbers, ElementsAre("#11", "#12", "#13"));
}

TEST_F(ChannelsTest, ARoomNeedsItsBuyInAndThenLeadsToTheTable) {
    enterAt(1, 4'999);
    drag(kOnTitle, kOnTitle - Vec2{200, 0}, 0.1f);
    step(0.2f);
    tap(kOnSecondRoom);
    EXPECT_TRUE(offersChips());
    EXPECT_THAT(takeEmitted(), IsEmpty());

    back();
    setOwn(&DataUser::balance, 5'000);
    tap(kOnSecondRoom);
    EXPECT_THAT(takeEmitted(), joins(2, "r2__02"));
    EXPECT_TRUE(spinnerShows());
    EXPECT_EQ(game().getBuyInCurrent(), 5'000);
    receive("joinroom", kSeated);
    step();
    EXPECT_TRUE(runningScene<GameScene>());
    EXPECT_THAT(sdkCalls_, Contains(sdk::Call{"Tapjoy::trackEvent", {"Game", "play", "silver", ""}}));
}

TEST_F(ChannelsTest, ARefusedJoinSaysSoAndAsksForTheRoomsAgain) {
    enterAt(2);
    tap(kStart);
    // Discards the join message, so that the last check sees only the request for the rooms.
    takeEmitted();
    receive("joinroom", kRefused);
    step();
    EXPECT_EQ(runningScene(), lobby_);
    EXPECT_FALSE(spinnerShows());
    EXPECT_EQ(toast(), desc("desc_toast_not_enter"));
    EXPECT_THAT(takeEmitted(), ElementsAre(StartsWith("roomlist")));
}

TEST_F(ChannelsTest, AJoinKeepsItsChannelWhenANewBalanceClearsTheSelection) {
    enterAt(2);
    tap(kStart);
    // The balance changes between the request and its answer, so the channel stored on entry must
    // come from the join and not from the cleared selection.
    setOwn(&DataUser::balance, 0);
    receive("joinroom", kSeated);
    step();
    EXPECT_TRUE(runningScene<GameScene>());
    EXPECT_EQ(settings().get(setting::kChannelCurrent), 2);
}

TEST_F(ChannelsTest, ARoomWithoutAnIdIsStillJoinedInItsOwnChannel) {
    enterAt(2);
    // An empty id has no r3 prefix to tell the channel, so the join has to take it from the page
    // the room sits on.
    lobby_->updateRoomCells({{3, {DataRoom{}}}});
    drag(kOnTitle, kOnTitle - Vec2{200, 0}, 0.1f);
    step(0.2f);
    tap(kOnFirstRoom);
    EXPECT_THAT(takeEmitted(), joins(3, ""));
    receive("joinroom", kSeated);
    EXPECT_EQ(settings().get(setting::kChannelCurrent), 3);
}

TEST_F(ChannelsTest, TheAnswerToALobbyThatHasGoneDoesNothing) {
    enterAt(2);
    tap(kStart);
    // Replaces the lobby while the join is unanswered. The seated answer must then not take the
    // new lobby to the table.
    enterLobby();
    receive("joinroom", kSeated);
    step();
    EXPECT_EQ(runningScene(), lobby_);
}

}  // namespace
}  // namespace baccarat::test
