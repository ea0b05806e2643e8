/*
 * Enters the lobby with a chosen player record and checks what it sends, shows and plays as time
 * is stepped forward. Gains and the word for a full counter are timed effects, so those tests look
 * just before and just after the moment of change. The tutorial tests use the same fixture with
 * the tutorial not yet seen, which puts its layer over the lobby.
 */
#include "core/CommonPopup.h"
#include "core/CommonTextBalloon.h"
#include "lobby/MessagePopup.h"
#include "lobby/OptionPopup.h"
#include "lobby/TutorialLayer.h"
#include "profile/ShopPopup.h"
#include "tests/lobby/LobbyTest.h"

namespace baccarat::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::SizeIs;
using testing::StartsWith;

TEST_F(LobbyTest, AnnouncesItselfAndPollsTheRoomsUntilItIsReplaced) {
    // The scene is made directly because enterLobby() would throw away the very events checked
    // here.
    show(LobbyScene::create());
    step();
    EXPECT_THAT(takeEmitted(),
                ElementsAre(StartsWith("userbalance"), StartsWith("joinstat"), StartsWith("roomlist")));
    // The rooms are asked for again after 5 seconds: nothing at 4.9, one request at 5.1. The 11
    // seconds after the replacement would hold two more polls.
    step(4.9f);
    EXPECT_THAT(takeEmitted(), IsEmpty());
    step(0.2f);
    EXPECT_THAT(takeEmitted(), ElementsAre(StartsWith("roomlist")));
    show(make<Scene>());
    step(11);
    EXPECT_THAT(takeEmitted(), IsEmpty());
}

TEST_F(LobbyTest, SendsTheAdvertisingIdOnceWhateverTheAnswer) {
    // SetUp marks the id as sent, so the mark is taken off first. The first request is still
    // unanswered when the lobby is entered again, and it must stay the only one.
    settings().set(setting::kSentAdvertisingId, false);
    enterLobby();
    enterLobby();
    EXPECT_THAT(transport_->pending("token=advertising-id"), SizeIs(1));
}

TEST_F(LobbyTest, WaitsBehindTheSpinnerForAnUnconnectedSocket) {
    enterLobby();
    EXPECT_FALSE(spinnerShows());
    game().setIsSocketConnectComplete(false);
    enterLobby();
    EXPECT_TRUE(spinnerShows());
}

TEST_F(LobbyTest, FollowsThePlayersRecordAlsoAfterReplacingAnotherLobby) {
    enterLobby();
    // The second lobby replaces the first, whose leaving must not cut the new one off from changes
    // to the record.
    enterLobby();
    game().setDataUserSelf({.userId = "me",
                            .nickname = "Bea",
                            .balance = 1'234'567,
                            .thumbnailId = "thumb012",
                            .trophy = 12'345,
                            .gold = 99'999,
                            .doubleItems = 7,
                            .insuranceItems = 8});
    // Chips are cut and not rounded: 1,234,567 gives "1.234M", where rounding would give 1.235M.
    // Trophies have a comma between thousands and gold has none.
    EXPECT_THAT(shownTexts(), IsSupersetOf({"Bea", "1.234M", "12,345", "99999", "7", "8"}));
    EXPECT_TRUE(shownImage("thumb012_emoticon_000"));
}

TEST_F(LobbyTest, TheWidestNicknameStaysOnTheScreen) {
    game().setDataUserSelf({.userId = "me", .nickname = "WWWWWWWWWWWW"});
    enterLobby();
    EXPECT_GE(shownText("WWWWWWWWWWWW")->boundingBox().origin.x, 0);
}

TEST_F(LobbyTest, ACounterOpensAndClosesItsBalloonAndAMenuButtonClosesIt) {
    // Hides the kChips of the fixture's header within this test; that one marks the counter's
    // figure, this one the point to tap.
    constexpr Vec2 kChips{217, 1095};
    constexpr Vec2 kTrophies{542, 1095};
    enterLobby();
    tap(kChips);
    EXPECT_TRUE(shows(desc("desc_bubble_chip")));
    tap(kTrophies);
    EXPECT_FALSE(shows(desc("desc_bubble_chip")));
    EXPECT_TRUE(shows(desc("desc_bubble_trophy")));
    // A second tap on the same counter closes its balloon, while a tap on another counter swaps
    // the balloons.
    tap(kTrophies);
    EXPECT_FALSE(CommonTextBalloon::getIsExistTextBalloon());
    tap(kChips);
    tap(shownImage("lobby_btn_option"));
    EXPECT_FALSE(CommonTextBalloon::getIsExistTextBalloon());
}

TEST_F(LobbyTest, BothShopButtonsOpenTheShopOnReleaseAndNotWhenTheFingerSlidesOff) {
    for (const char* image : {"lobby_btn_shop", "lobby_btn_go_shop"}) {
        enterLobby();
        // Cleared before the drag, so the single call expected below also proves that sliding off
        // the button tracks nothing.
        sdkCalls_.clear();
        drag(shownImage(image)->position(), kScreenCentre, 0.1f);
        EXPECT_FALSE(onScene<ShopPopup>());
        tap(shownImage(image));
        EXPECT_TRUE(onScene<ShopPopup>());
        EXPECT_THAT(sdkCalls_, ElementsAre(sdk::Call{"Tapjoy::trackEvent", {"Lobby", "store", "1"}}));
    }
}

TEST_F(LobbyTest, AFullCounterSaysSoAfterItsGainAndWithoutParticles) {
    enterLobby();
    // A gain of 0 with the counter full. The label exists from the start but stays transparent:
    // opacity 0 at 0.9 s, 255 at 1.4 s, and gone by 2.5 s.
    lobby_->runEffectChangePropertyAmount(PropertyType::Gold, 0, true);
    step(0.9f);
    EXPECT_EQ(shownText(desc("desc_lobby_max"))->opacity(), 0);
    EXPECT_FALSE(shownImage("effect_resource"));
    step(0.5f);
    EXPECT_EQ(shownText(desc("desc_lobby_max"))->opacity(), 255);
    step(1.1f);
    EXPECT_FALSE(shows(desc("desc_lobby_max")));
}

TEST_F(LobbyTest, AFullCounterSaysSoAsTheLobbyOpensAndAsTheShopOrTheInboxClosesOnly) {
    setOwn(&DataUser::gold, 999'999'999);
    // Looks 1.1 s on, while the label would be there, and then waits 2 s more. Those 3.1 s outlast
    // the label, so the next call can find only a new one.
    const auto saysMax = [this] {
        step(1.1f);
        const bool says = shows(desc("desc_lobby_max"));
        step(2);
        return says;
    };
    enterLobby();
    EXPECT_TRUE(saysMax());
    OptionPopup::show();
    back();
    EXPECT_FALSE(saysMax());
    CommonPopup::show({.title = "?", .text = "?", .caption = desc("desc_ok")});
    back();
    EXPECT_FALSE(saysMax());
    ShopPopup::show();
    back();
    EXPECT_TRUE(saysMax());
    MessagePopup::show();
    back();
    EXPECT_TRUE(saysMax());
}

TEST_F(LobbyTest, TwoGainsAtOneCounterFloatOneAfterTheOther) {
    enterLobby();
    lobby_->runEffectChangePropertyAmount(PropertyType::Chips, 10'000, false);
    lobby_->runEffectChangePropertyAmount(PropertyType::Chips, 6'000, false);
    lobby_->runEffectChangePropertyAmount(PropertyType::Gold, 6, false);
    // Each counter has its own queue: the gold floats at once beside the first chips, while the
    // second chips wait for the first.
    EXPECT_THAT(shownTexts(), IsSupersetOf({"+10000", "+6"}));
    EXPECT_FALSE(shows("+6000"));
    step(0.8f);
    EXPECT_TRUE(shows("+6000"));
}

class TutorialTest : public LobbyTest {
protected:
    static constexpr Vec2 kPrevious{80, 563};
    static constexpr Vec2 kNext{560, 563};

    // Stands in for LobbyTest::SetUp() and does not call it, because that marks the tutorial as
    // seen and the layer would not open.
    void SetUp() override {
        connect();
        settings().set(setting::kSentAdvertisingId, true);
        enterLobby();
    }

    void turnPages(int count) {
        // On the last page the play now button takes the same place, so one tap more than the five
        // that reach it ends the tutorial.
        for (int i = 0; i < count; ++i) tap(kNext);
    }
};

TEST_F(TutorialTest, TheBackKeyTurnsItBackAndThenOffersToQuit) {
    turnPages(2);
    back();
    EXPECT_TRUE(shownImage("tutorial_02_en"));
    tap(kPrevious);
    EXPECT_TRUE(shownImage("tutorial_01_en"));
    back();
    EXPECT_TRUE(shows(desc("desc_popup_quit_title")));
    // While the question is open, the back key closes it and leaves the page as it was; quitting
    // takes the OK button.
    back();
    EXPECT_FALSE(onScene<CommonPopup>());
    EXPECT_TRUE(shownImage("tutorial_01_en"));

    back();
    tap(shownImage("popup_btn_ok"));
    EXPECT_TRUE(engine_.isQuitting());
}

TEST_F(TutorialTest, ThePlayNowButtonPulsesOnlyOnTheLastPageAndEndsItSilently) {
    turnPages(5);
    const Node* next = shownImage("tutorial_btn_play_now_en");
    step(0.5f);
    EXPECT_NEAR(next->scale().x, 1.1f, 0.02f);
    back();
    step(0.3f);
    // The pointer from the last page is used again here: one node serves both as the next and the
    // play now button, so its pulse must end at a scale of exactly 1.
    EXPECT_EQ(next->scale().x, 1);
    EXPECT_FALSE(shownImage("play_now"));

    turnPages(1);
    // Reaching the last page is not enough to count as seen. The mark is set when the button ends
    // the tutorial, which is why the next lobby opens without it.
    EXPECT_FALSE(settings().get(setting::kShowedTutorial));
    sounds_.clear();
    turnPages(1);
    EXPECT_THAT(sounds_, IsEmpty());
    EXPECT_FALSE(onScene<TutorialLayer>());
    enterLobby();
    EXPECT_FALSE(onScene<TutorialLayer>());
}

TEST_F(TutorialTest, NothingBelowItHearsATouch) {
    for (const char* image : {"lobby_btn_start", "lobby_btn_option", "lobby_btn_shop"}) {
        tap(shownImage(image));
    }
    // On the first page there is nothing to turn back to, so this tap is silent as well.
    tap(kPrevious);
    EXPECT_THAT(sounds_, IsEmpty());
    EXPECT_THAT(takeEmitted(), IsEmpty());
}

}  // namespace
}  // namespace baccarat::test
