/*
 * Works the option popup and the language popup above it by tapping their labels, and reads the
 * result from the settings, the audio engine and the recorded platform calls. A new language is
 * stored only after a confirming popup, so the back key has up to three popups to close, topmost
 * first.
 */
#include "core/CommonPopup.h"
#include "engine/audio/Audio.h"
#include "lobby/LanguageSelectPopup.h"
#include "lobby/OptionPopup.h"
#include "tests/lobby/LobbyTest.h"

namespace baccarat::test {
namespace {

using testing::ElementsAre;
using testing::EndsWith;

using OptionsTest = LobbyTest;

TEST_F(OptionsTest, TheSoundSwitchSetsBothVolumesBeforeItClicks) {
    settings().set(setting::kAudioVolumeBg, 0);
    enterLobby();
    OptionPopup::show();
    std::vector<float> clicks;
    // Notes the volume at which each sound plays. The click of switching on is heard at 1 and that
    // of switching off at 0, which holds only if the effects volume is set before the click plays.
    engine_.audio().setObserver([&](const std::string&, float volume) { clicks.push_back(volume); });

    tap(shownText(desc("desc_option_off")));
    EXPECT_EQ(settings().get(setting::kAudioVolumeBg), 0.2f);
    EXPECT_EQ(engine_.audio().musicVolume(), 0.2f);
    tap(shownImage("option_btn_sound_on"));
    EXPECT_EQ(settings().get(setting::kAudioVolumeBg), 0);
    EXPECT_EQ(engine_.audio().musicVolume(), 0);
    EXPECT_THAT(clicks, ElementsAre(1, 0));
}

TEST_F(OptionsTest, HelpAndTheDocumentsOpenWhileThePopupStays) {
    OptionPopup::show();
    sdkCalls_.clear();
    for (const char* key : {"desc_option_help", "desc_option_privacy", "desc_option_terms"}) {
        tap(shownText(desc(key)));
    }
    // Help makes both SDK calls and opens a page as well; the other two only open their pages.
    EXPECT_THAT(sdkCalls_, ElementsAre(sdk::Call{"Helpshift::setNameAndEmail", {"Ann", ""}},
                                       sdk::Call{"Helpshift::showFAQs", {}}));
    EXPECT_THAT(platform_.urls,
                ElementsAre(EndsWith("help.html"), EndsWith("privacy.html"), EndsWith("terms.html")));
    EXPECT_TRUE(onScene<OptionPopup>());
}

TEST_F(OptionsTest, BackingOutOfALanguageChangeClosesOnePopupAtATimeAndChangesNothing) {
    settings().set(setting::kLanguageCode, "zht");
    enterLobby();
    OptionPopup::show();
    tap(shownText(desc("desc_option_traditional_Chinese")));
    // The mark is the background image of the language's own label, so both searches must find the
    // same node.
    EXPECT_EQ(shownImage("language_select"), shownText(desc("desc_option_traditional_Chinese")));
    tap(shownText(desc("desc_option_Japanese")));
    ASSERT_TRUE(onScene<CommonPopup>());

    back();
    EXPECT_TRUE(!onScene<CommonPopup>() && onScene<LanguageSelectPopup>());
    back();
    EXPECT_TRUE(!onScene<LanguageSelectPopup>() && onScene<OptionPopup>());
    back();
    EXPECT_FALSE(game().isExistPopUp());
    EXPECT_EQ(settings().get(setting::kLanguageCode), "zht");
}

TEST_F(OptionsTest, AnUnknownStoredLanguageIsReportedAndCanBeReplaced) {
    settings().set(setting::kLanguageCode, "xx");
    LanguageSelectPopup::show();
    EXPECT_TRUE(logged("Bad language code!!!"));
    // No language is marked for a code that is not known, but the labels still work.
    EXPECT_FALSE(shownImage("language_select"));
    tap(shownText(desc("desc_option_simplified_Chinese")));
    // The choice is stored on this confirmation, and the game then starts over at the login.
    tap(shownImage("popup_btn_ok"));
    EXPECT_EQ(settings().get(setting::kLanguageCode), "zh");
    EXPECT_TRUE(runningScene<StandInLogin>());
}

}  // namespace
}  // namespace baccarat::test
