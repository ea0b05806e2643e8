/*
 * Drives the overlays that open above a running scene through their static show and removeSelf
 * calls, then judges them by what a player would notice: shown nodes, texts and images, played
 * sounds, emitted messages and log lines. Fixtures turn the node tree into simple answers, such as
 * the figure in the middle of the reel. Tests move time on with step, so their checks depend on
 * the sum of the steps before them. Loops that reuse one fixture clear the recorded sounds or log
 * first, because those pile up within a test.
 */
#include <algorithm>

#include "core/KvUtils.h"
#include "engine/text/BitmapLabel.h"
#include "model/Channels.h"
#include "panels/CommonTournamentStatReady.h"
#include "panels/CommonTournamentStatWait.h"
#include "panels/EmoticonLayer.h"
#include "panels/SlotPrizeLayer.h"
#include "panels/TournamentResultPopup.h"
#include "tests/support/GameTest.h"
#include "tests/support/MockViews.h"

namespace baccarat::test {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::NiceMock;

class ChatPicker : public GameTest {
protected:
    // Connected from the start, so the empty takeEmitted() in the second test cannot be put down
    // to a missing connection.
    ChatPicker() { connect(); }
    static bool isOpen() { return runningScene()->childOfType<EmoticonLayer>() != nullptr; }
};

TEST_F(ChatPicker, AChoiceIsSentAndClosesThePicker) {
    // The table must be the running scene for a choice to count; the next test taps the same first
    // place without a table and nothing is sent.
    show(make<NiceMock<MockTable>>());
    const struct {
        Vec2 place;
        const char* type;
        const char* id;
    } choices[]{{{399, 46}, R"("type":1)", "text_004"}, {{455, 186}, R"("type":0)", "emoticon_003"}};
    for (const auto& [place, type, id] : choices) {
        // ElementsAre below wants exactly one sound, so the sound of the pass before must be gone.
        sounds_.clear();
        EmoticonLayer::show();
        tap(place);
        EXPECT_THAT(takeEmitted(),
                    ElementsAre(AllOf(HasSubstr("sendemochat"), HasSubstr(type), HasSubstr(id))));
        EXPECT_THAT(sounds_, ElementsAre("sound/effect_game_emoticon.mp3"));
        EXPECT_FALSE(isOpen());
    }
}

TEST_F(ChatPicker, AwayFromTheTableOnlyTheBackgroundAnswers) {
    sounds_.clear();
    EmoticonLayer::show();
    // This is the place that sends text_004 at a table. Here both taps on choices leave the picker
    // open, and the later tap on the background closes it without a sound.
    tap(Vec2{399, 46});
    tap(Vec2{387, 125});
    EXPECT_TRUE(isOpen());
    tap(Vec2{320, 900});
    EXPECT_FALSE(isOpen());
    EXPECT_THAT(takeEmitted(), IsEmpty());
    EXPECT_THAT(sounds_, IsEmpty());
}

class PrizeReel : public GameTest {
protected:
    /// The figure in the middle of the window; empty between two cells.
    std::string centred() {
        for (const Node* node : shownNodes()) {
            const auto* figure = dynamic_cast<const BitmapLabel*>(node);
            // Compares in scene coordinates, since labels sit in moving parents. Less than one
            // unit off counts as centred, so a reel caught between two cells yields the empty
            // string.
            if (figure && (node->toScene().apply(node->centre()) - kScreenCentre).length() < 1) {
                return figure->text();
            }
        }
        return {};
    }

    // Reads the length from the skeleton itself, so the steps below follow the animation when its
    // timing changes.
    static float secondsOf(std::string_view phase) {
        return skeleton("animation_slot")->duration(localisedAnimation(phase));
    }
};

TEST_F(PrizeReel, SpinsFromTheTopPrizeToTheOneWonAndGoes) {
    SlotPrizeLayer::show(2, 13888, 0);
    // Replaces the reel of channel 2: the texts checked next are those of kTournamentPrizes[1]
    // alone, each twice. A reel left over from the first call would add its own figures and fail
    // the match.
    SlotPrizeLayer::show(1, 5888, 0);
    std::vector<std::string> everyPrizeTwice;
    for (const Amount prize : kTournamentPrizes[1]) {
        everyPrizeTwice.insert(everyPrizeTwice.end(), 2, KvUtils::toString1000Digit(prize));
    }
    EXPECT_THAT(shownTexts(), testing::UnorderedElementsAreArray(everyPrizeTwice));

    // Stops 0.1 s before the opening ends, with the top prize still at rest. The next 6.6 s reach
    // 6.5 s past the opening, when the reel has stopped but the shine has not yet begun.
    step(secondsOf("start") - 0.1f);
    EXPECT_EQ(centred(), "28,888");
    EXPECT_THAT(sounds_, ElementsAre("sound/effect_game_slot.mp3"));
    step(6.6f);
    EXPECT_EQ(centred(), "5,888");
    EXPECT_FALSE(shownImage("effect_shine"));
    step(secondsOf("shining") + secondsOf("end"));
    EXPECT_TRUE(shownImage("effect_shine"));
    step(0.3f);
    EXPECT_THAT(runningScene()->children(), IsEmpty());
}

TEST_F(PrizeReel, ALatecomerMissesTheOpeningAndThenTheSpin) {
    // A larger elapsed time enters the sequence later: 0 plays the opening, 1 and 4 the spin, 5
    // the shine. The last pass skips the spin entirely, yet the won prize must stand in the
    // middle.
    for (const auto& [elapsed, animation] :
         {std::pair{0, "start_en"}, {1, "spin_en"}, {4, "spin_en"}, {5, "shining_en"}}) {
        const Node* reel = SlotPrizeLayer::show(1, 5888, elapsed);
        step(0.05f);
        EXPECT_EQ(reel->children().back()->content().animation, animation);
    }
    EXPECT_EQ(centred(), "5,888");
}

TEST_F(PrizeReel, StopsOnTheServersPrizeWhateverTheTableSays) {
    // Channel 1 is in the table but has no prize of 1,234, while 6 and -1 lie outside the table.
    // The complaint differs, but the reel still has to stop on the amount it was given.
    const struct {
        int channel;
        const char* complaint;
    } cases[]{{1, "Bad prize!!!"}, {6, "Bad channel num!!!"}, {-1, "Bad channel num!!!"}};
    for (const auto& [channel, complaint] : cases) {
        // Two cases share one complaint, so a line left from the pass before would hide a missing
        // one.
        log_.clear();
        SlotPrizeLayer::show(channel, 1234, 1);
        step(6.5f);
        EXPECT_EQ(centred(), "1,234");
        EXPECT_TRUE(logged(complaint));
    }
}

using StatusPanels = GameTest;

TEST_F(StatusPanels, EachShowsOnceAndEndsInItsLoop) {
    game().setBuyInCurrent(5000);
    // Shown twice but removed once below; the empty scene at the end proves that the second call
    // added no panel.
    for (int i = 0; i < 2; ++i) {
        CommonTournamentStatWait::show();
        CommonTournamentStatReady::show();
    }
    step(15);
    EXPECT_EQ(shownImage("wait_popup")->content().animation, "idle");
    EXPECT_EQ(shownImage("ready_popup")->content().animation, "go");

    CommonTournamentStatWait::removeSelf();
    EXPECT_THAT(shownTexts(), ElementsAre(desc("desc_lobby_buy_in"), "5K", desc("desc_ingame_bank_chips"),
                                          KvUtils::toStringMax4Digit(100'000)));
    CommonTournamentStatReady::removeSelf();
    EXPECT_THAT(runningScene()->children(), IsEmpty());
}

class TournamentResult : public GameTest {
protected:
    // The prize is divided by the rank: 12000 for the first, 6000 for the second, 4000 for the
    // third.
    static DataTournamentResult placed(const std::string& userId, int rank) {
        return {.userId = userId,
                .nickname = "N" + userId,
                .thumbnailId = "thumb003",
                .rank = rank,
                .trophyChange = 30,
                .missionPoints = 2,
                .prize = 12000 / rank};
    }

    std::ptrdiff_t showers() {
        return std::ranges::count_if(
            shownNodes(), [](const Node* node) { return node->content().image.ends_with("result_powder"); });
    }

    std::ptrdiff_t fanfares() const { return std::ranges::count(sounds_, "sound/effect_result_1st.mp3"); }

    /// The gains that a lobby is then asked to show.
    std::vector<Amount> gainsInLobby() {
        // The mock lobby writes into this local by reference, so an empty scene takes the lobby's
        // place before the function returns. Clearing the property list keeps gains of one case
        // out of the next.
        std::vector<Amount> gains;
        auto* lobby = show(make<NiceMock<MockLobby>>());
        ON_CALL(*lobby, runEffectChangePropertyAmount)
            .WillByDefault([&gains](PropertyType, Amount amount, bool) { gains.push_back(amount); });
        game().runEffectChangePropertyAmountAll();
        step(5);
        show(make<Scene>());
        game().clearPropertyList();
        return gains;
    }
};

TEST_F(TournamentResult, RevealsTheWinnerAndThenThePlayersOwnGains) {
    TournamentResultPopup::show({placed("bob", 1), placed("me", 2)});
    const std::string rank = game().getDesc("desc_ingame_ranking", "%d", "2");
    EXPECT_THAT(shownTexts(), IsSupersetOf<std::string>({"Nbob", "12,000", rank, "6,000", "30", "2"}));
    const Node* winnerBox = shownImage("result_winner_box");
    const Node* selfBox = shownImage("result_me_box");
    const Node* prize = std::ranges::find(selfBox->children(), "6,000", [](const auto& child) {
                            return child->content().text;
                        })->get();

    // Each node is checked just before its reveal and again 0.45 s later. Measured from the start,
    // the winner box is hidden at 0.95 s and full at 1.40 s, the own box at 2.00 and 2.45 s, the
    // prize at 3.00 and 3.45 s.
    for (const auto& [node, seconds] : {std::pair{winnerBox, 1.f}, {selfBox, 0.65f}, {prize, 0.6f}}) {
        step(seconds - 0.05f);
        EXPECT_EQ(node->scale().x, 0);
        step(0.45f);
        EXPECT_EQ(node->scale().x, 1);
    }
    EXPECT_EQ(fanfares(), 2);
    EXPECT_THAT(sounds_, Contains("sound/bgm_end.mp3"));

    TournamentResultPopup::removeSelf();
    EXPECT_THAT(runningScene()->children(), IsEmpty());
}

TEST_F(TournamentResult, TheFirstGetsPowderAndTheFirstTwoTheirGainsInTheLobby) {
    // Third place would carry a prize of 4000 but queues nothing for the lobby, and only the first
    // place gets the two showers.
    const struct {
        int rank;
        int showers;
        std::vector<Amount> gains;
    } cases[]{{1, 2, {12000, 30, 2}}, {2, 0, {6000, 30, 2}}, {3, 0, {}}};
    for (const auto& expected : cases) {
        TournamentResultPopup::show({placed("me", expected.rank)});
        step(6);
        EXPECT_EQ(showers(), expected.showers) << expected.rank;
        EXPECT_THAT(gainsInLobby(), testing::UnorderedElementsAreArray(expected.gains)) << expected.rank;
    }
}

TEST_F(TournamentResult, ASecondOverlayStacksWithoutQueuingTheGainsAgain) {
    TournamentResultPopup::show({placed("me", 1)});
    // The second popup comes while the first is still in its opening. Both stay, yet the gains
    // reach the lobby once; after gainsInLobby() has cleared the list, a new popup queues them
    // again.
    step(0.5f);
    TournamentResultPopup::show({placed("me", 1)});
    step(6);
    EXPECT_EQ(allShown<TournamentResultPopup>().size(), 2u);
    EXPECT_THAT(gainsInLobby(), testing::UnorderedElementsAre(12000, 30, 2));

    TournamentResultPopup::show({placed("me", 1)});
    step(6);
    EXPECT_THAT(gainsInLobby(), testing::UnorderedElementsAre(12000, 30, 2));
}

TEST_F(TournamentResult, WithoutAWinnerASpectatorSeesOnlyTheDealer) {
    // Neither list has a first place or the local player: one holds only a second place, the other
    // is empty.
    for (const auto& results : {std::vector{placed("bob", 2)}, {}}) {
        sounds_.clear();
        TournamentResultPopup::show(results);
        step(4);
        EXPECT_TRUE(shownImage("common_dealer_nullity"));
        EXPECT_FALSE(shownImage("result_me_box"));
        EXPECT_EQ(shownImage("result_circle_shine.png")->scale().x, 0);
        EXPECT_EQ(fanfares(), 1);
        TournamentResultPopup::removeSelf();
    }
}

}  // namespace
}  // namespace baccarat::test
