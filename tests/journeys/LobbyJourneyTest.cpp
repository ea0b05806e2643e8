/*
 * Plays through the lobby: the tutorial, rooms, reward boxes, the inbox, sound and languages. Each
 * test works on one kept installation, so restart() shows what was really saved. Amounts are
 * checked against the purse on the server and never written into the tests.
 */
#include "core/KvUtils.h"
#include "engine/Engine.h"
#include "engine/audio/Audio.h"
#include "tests/journeys/Journey.h"

namespace baccarat::test {
namespace {

using testing::Contains;
using testing::IsSupersetOf;

class LobbyJourney : public Journey {
protected:
    void SetUp() override { launchKept(); }

    void restart() {
        launchKept();
        reachLobby();
    }

    /// The counters show what the server holds.
    void expectCountersAreTrue() {
        // IsSupersetOf pairs each amount with a text of its own, so two equal amounts need two
        // counters. Other texts on the screen are ignored.
        const server::Purse held = purse();
        const auto shown = [](Amount amount) { return KvUtils::toStringMax4Digit(amount, true); };
        EXPECT_THAT(texts(), IsSupersetOf({shown(held.chips), shown(held.gold), shown(held.doubleItems),
                                           shown(held.insuranceItems)}));
    }
};

TEST_F(LobbyJourney, AFreshInstallationGoesThroughTheTutorialToATableAndBack) {
    EXPECT_TRUE(findImage("common_splash_title_en"));
    ASSERT_TRUE(reaches("LobbyScene"));
    EXPECT_TRUE(findImage("tutorial_01_en"));
    reachLobby();
    expectCountersAreTrue();

    tapImage("lobby_btn_start");
    ASSERT_TRUE(reaches("GameScene"));
    EXPECT_THAT(driver_->takeEffects().sdk,
                Contains(sdk::Call{"Tapjoy::trackEvent", {"Game", "play", "bronze", ""}}));
    driver_->back();
    ASSERT_TRUE(reaches("LobbyScene"));
    // The tutorial was finished above and must not return with the lobby.
    EXPECT_FALSE(findClass("TutorialLayer"));

    driver_->step(0.5f);
    // A drag that starts on a room scrolls and must not enter it. The step after it gives a
    // mistaken entry time to show, and the tap then proves that the spot does lead to a room.
    driver_->drag(kFirstRoom, kFirstRoom + Vec2{200, 0}, 0.2f);
    driver_->step(1);
    EXPECT_EQ(driver_->sceneName(), "LobbyScene");
    driver_->tap(kFirstRoom);
    ASSERT_TRUE(reaches("GameScene"));
    EXPECT_EQ(driver_->server().seatChipsOf(userId()), purse().chips);

    // Restarting while seated must lead to the lobby and not back to the table.
    launchKept();
    ASSERT_TRUE(reaches("LobbyScene"));
    EXPECT_FALSE(findClass("TutorialLayer"));
    // 320 is the middle of a screen 640 wide, so the first channel is the one in view.
    EXPECT_EQ(findImage("lobby_big_bg_channel_0")->centre.x, 320);
}

TEST_F(LobbyJourney, BothBoxesPayAndTheirCountdownsOutlastARestart) {
    reachLobby();
    for (const char* box : {"lobby_btn_free_box_open", "lobby_btn_mission_box_open"}) {
        const Amount before = purse().chips;
        tapImage(box);
        // The opening animation has to appear before the wait for the dark background to go;
        // otherwise that wait could end before the popup was there.
        ASSERT_TRUE(stepUntil([&] { return findImage("animation_box_open_resource").has_value(); }));
        ASSERT_TRUE(stepUntil([&] { return !findImage("common_bg_dark"); }));
        // The reward is the difference in the server's purse, formatted as the screen shows it.
        EXPECT_TRUE(findText("+" + KvUtils::toStringMax4Digit(purse().chips - before, true))) << box;
        expectCountersAreTrue();
    }
    restart();
    // This part of the name occurs in the images of both boxes, so neither may be open.
    EXPECT_FALSE(findImage("_box_open"));
}

TEST_F(LobbyJourney, APresentIsPaidOnce) {
    reachLobby();
    const Amount before = purse().chips;
    tapImage("lobby_btn_inbox.png");
    tapText(desc("desc_inbox_claim"));
    EXPECT_TRUE(findText(desc("desc_gift_congratulation")));
    ASSERT_TRUE(stepUntil([&] { return !findImage("animation_present"); }));
    tapImage("popup_btn_close");
    EXPECT_TRUE(findText("+" + KvUtils::toStringMax4Digit(purse().chips - before, true)));
    expectCountersAreTrue();

    restart();
    tapImage("lobby_btn_inbox.png");
    // The inbox still lists a notification, which shows that it has loaded and that the missing
    // claim button is no accident of timing.
    EXPECT_TRUE(findImage("inbox_icon_notification"));
    EXPECT_FALSE(findText(desc("desc_inbox_claim")));
}

TEST_F(LobbyJourney, SoundStaysOffAfterARestartUntilItIsSwitchedOn) {
    const auto musicVolume = [] { return Engine::get().audio().musicVolume(); };
    reachLobby();
    EXPECT_GT(musicVolume(), 0);
    tapImage("lobby_btn_option");
    // The button names the present state, so tapping "on" switches the sound off.
    tapText(desc("desc_option_on"));
    EXPECT_EQ(musicVolume(), 0);

    restart();
    EXPECT_EQ(musicVolume(), 0);
    tapImage("lobby_btn_option");
    tapText(desc("desc_option_off"));
    EXPECT_GT(musicVolume(), 0);
}

TEST_F(LobbyJourney, EachLanguageTakesOverAndIsKeptAfterARestart) {
    // English comes last because a fresh installation starts in it; as the first entry it would
    // change nothing, and the comparison of texts would fail.
    const struct {
        const char* nameKey;
        std::string code;
        const char* notice;
    } languages[]{{"desc_option_Japanese", "ja", "ようこそ！"},
                  {"desc_option_simplified_Chinese", "zh", "欢迎光临！"},
                  {"desc_option_traditional_Chinese", "zht", "歡迎光臨！"},
                  {"desc_option_english", "en", "Welcome!"}};
    reachLobby();
    for (const auto& [nameKey, code, notice] : languages) {
        SCOPED_TRACE(code);
        // Read before the switch, since desc() answers in the language of the moment.
        const std::string earlierText = desc("desc_popup_language_content");
        tapImage("lobby_btn_option");
        tapImage("option_btn_language_select");
        tapText(desc(nameKey));
        tapImage("popup_btn_ok");
        // The extension matters: without it, "zh" would also be found in the image for "zht".
        EXPECT_TRUE(findImage("common_splash_title_" + code + ".png"));
        reachLobby();
        const std::string newText = desc("desc_popup_language_content");
        EXPECT_NE(newText, earlierText);

        // The language must come from the saved settings now, as the game has been started anew.
        restart();
        EXPECT_EQ(desc("desc_popup_language_content"), newText);
        EXPECT_TRUE(findImage("lobby_btn_shop_" + code + ".png"));
        tapImage("lobby_btn_inbox.png");
        EXPECT_TRUE(findText(notice));
        // Closes the inbox, so that the next turn can reach the option button.
        driver_->back();
    }
}

}  // namespace
}  // namespace baccarat::test
