#include "core/AndroidHelper.h"
#include "core/Language.h"
#include "core/TapjoyIntegration.h"
#include "engine/audio/Audio.h"
#include "model/Products.h"
#include "tests/support/GameTest.h"
#include "tests/support/MockViews.h"

namespace baccarat::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StrictMock;

class Manager : public GameTest {
protected:
    // Replaces the whole record, so fields not named here return to their defaults. The purse test
    // relies on this to find exactly one item after each purchase.
    void setGold(Amount gold) { game().setDataUserSelf({.userId = "me", .gold = gold}); }
};

TEST_F(Manager, TheDevicesLanguageIsSettledOnce) {
    const std::pair<const char*, const char*> cases[] = {
        {"zh_TW", "zht"}, {"zh_CN", "zh"}, {"ko_KR", "en"}, {"", "en"}, {"ja_JP", "ja"}};
    for (const auto& [device, code] : cases) {
        // Without clearing the stored code, the first device language would stick for the
        // remaining cases.
        settings().set(setting::kLanguageCode, "");
        host_.language = device;
        game().setupLanguageDescriptions();
        EXPECT_EQ(languageCode(), code);
    }
    // The code "ja" is still stored from the last case, so an English device must not change it,
    // and the texts and images below stay Japanese.
    host_.language = "en_US";
    game().setupLanguageDescriptions();
    EXPECT_EQ(game().getEmoChatText("text_001"), desc("desc_game_bubble_player"));
    EXPECT_THAT(game().getEmoChatText("text_001"), HasSubstr("プレイヤー"));
    EXPECT_EQ(localised("ui/lobby/lobby_btn_shop.png"), "ui/lobby/lobby_btn_shop_ja.png");
}

// Texts and images fall back differently: a text shows its own key, while an image takes the _en
// file.
TEST_F(Manager, ALanguageWithoutFilesShowsKeysAndEnglishImages) {
    settings().set(setting::kLanguageCode, "xx");
    game().setupLanguageDescriptions();
    EXPECT_EQ(desc("desc_ok"), "desc_ok");
    EXPECT_THAT(game().getGameTipRandom(), HasSubstr("desc_tip_"));
    EXPECT_EQ(localised("ui/lobby/lobby_btn_shop.png"), "ui/lobby/lobby_btn_shop_en.png");
}

TEST_F(Manager, MusicKeepsTheStoredVolumeAcrossARestart) {
    game().playAudioBg(BgmType::Lobby);
    EXPECT_EQ(engine_.audio().musicVolume(), kMusicVolume);

    settings().set(setting::kAudioVolumeBg, 0);
    // The next game() call builds a new manager, which can know the volume of 0 only from the
    // settings.
    GameManager::destroyInstance();
    game().playAudioBg(BgmType::Ambience);
    EXPECT_EQ(engine_.audio().musicVolume(), 0);
    game().resumeAudioBg();
    EXPECT_EQ(engine_.audio().musicVolume(), kMusicVolume);
    // Two entries prove that resuming raised the volume without starting a track again.
    EXPECT_THAT(sounds_, ElementsAre("sound/bgm_lobby.mp3", "sound/bgm_ambience.mp3"));
}

// The second add with the same id neither reaches the table nor replaces the nickname, hence two
// addUser calls for four adds. Removal is passed on even for an absent user: twice in the loop and
// once after it makes three.
TEST_F(Manager, OnlyATournamentRemembersWhoHasLeft) {
    auto* table = show(make<StrictMock<MockTable>>());
    EXPECT_CALL(*table, addUser).Times(2);
    EXPECT_CALL(*table, removeUser("bob")).Times(3);
    for (const GameType type : {GameType::Classic, GameType::Tournament}) {
        game().setGameTypeCurrent(type);
        game().addUser({.userId = "bob", .nickname = "Bob"});
        game().addUser({.userId = "bob", .nickname = "Impostor"});
        game().removeUser("bob");
        EXPECT_FALSE(game().isExistDataUser("bob"));
        EXPECT_EQ(game().getDataUserForResult("bob").nickname, type == GameType::Tournament ? "Bob" : "");
    }
    game().removeUser("bob");
}

TEST_F(Manager, ABoxRefreshesItsLabelAtEachMinuteAndStopsAtZero) {
    auto* lobby = show(make<StrictMock<MockLobby>>());
    std::vector<int> shown;
    EXPECT_CALL(*lobby, updateLabelFreeBox).WillRepeatedly([&] {
        shown.push_back(game().getRemainTimeFreeBox());
    });
    game().setRemainTimeFreeBox(61);
    step(70);
    // The label changes with the whole minutes left: 61 and 60 both hold one, so the next refresh
    // comes at 59. The seconds beyond zero add no further call.
    EXPECT_THAT(shown, ElementsAre(61, 59, 0));

    // A new login finds the box ready while the old countdown is still running.
    game().setRemainTimeFreeBox(100);
    // If the countdown from 100 still had a hold on the value, it would no longer be 0 two seconds
    // later.
    game().setRemainTimeFreeBox(0);
    step(2);
    EXPECT_EQ(game().getRemainTimeFreeBox(), 0);
}

TEST_F(Manager, GainsWaitForTheLobbyEachAsItsOwnFigureAndFullCountersAreMarkedEveryTime) {
    game().setDataUserSelf({.trophy = 999'999, .doubleItems = 998});
    game().addPropertyAmountForEffect(PropertyType::Chips, kMaxAmount);
    game().addPropertyAmountForEffect(PropertyType::Chips, 1);
    game().addPropertyAmountForEffect(PropertyType::Trophy, 5);
    game().addPropertyAmountForEffect(PropertyType::Gold, -24);
    // No lobby is shown yet, so this call must leave the gains waiting.
    game().runEffectChangePropertyAmountAll();

    auto* lobby = show(make<StrictMock<MockLobby>>());
    const testing::InSequence inOrder;
    EXPECT_CALL(*lobby, runEffectChangePropertyAmount(PropertyType::Trophy, 5, false));
    // The two chip gains stay separate, as their sum would exceed kMaxAmount. The loss of 24 gold
    // has no expectation, so the strict mock fails if it is shown as a gain.
    EXPECT_CALL(*lobby, runEffectChangePropertyAmount(PropertyType::Chips, kMaxAmount, false));
    EXPECT_CALL(*lobby, runEffectChangePropertyAmount(PropertyType::Chips, 1, false));
    // The full trophy counter is marked once per run, while the gains are used up in the first.
    // The 998 double items do not count as full.
    EXPECT_CALL(*lobby, runEffectChangePropertyAmount(PropertyType::Trophy, 0, true)).Times(2);
    game().runEffectChangePropertyAmountAll();
    game().runEffectChangePropertyAmountAll();
}

TEST_F(Manager, AnItemCostsExactlyItsPriceWhateverThePurse) {
    // 24 leaves exactly nothing, and 16,777,217 is the first whole number a 32-bit float cannot
    // hold, so arithmetic passing through one would show up here.
    for (const Amount gold : {24, 16'777'217, kMaxAmount}) {
        setGold(gold);
        game().buyItem(kDoubleItemId, nullptr);
        EXPECT_EQ(game().getDataUserSelf().gold, gold - 24);
        EXPECT_EQ(game().getDataUserSelf().doubleItems, 1);
    }
    EXPECT_EQ(transport_->pending("buyitem?userid=me&itemid=item_times2").size(), 3U);

    setGold(23);
    game().buyItem(kDoubleItemId, nullptr);
    EXPECT_EQ(game().getDataUserSelf().gold, 23);
    // Still three: a purse one short of the price is refused before any request is made.
    EXPECT_EQ(transport_->requests.size(), 3U);
    EXPECT_THAT(shownTexts(), Contains(desc("desc_popup_gold_title")));
}

TEST_F(Manager, TheWatchdogOnlyWarnsAndOneAnswerDisarmsIt) {
    connect();
    step(3);
    game().startWatchDog();
    game().startWatchDog();
    // One answer must cover both starts above, or a leftover timer would raise the toast after
    // three seconds.
    receive("isalive");
    step(3.1f);
    EXPECT_EQ(toast(), "");

    game().startWatchDog();
    step(3.1f);
    EXPECT_EQ(toast(), desc("desc_toast_network_unstable"));
    step(5);
    // Even five seconds after the warning, the player has not been sent back to the login scene.
    EXPECT_FALSE(runningScene<StandInLogin>());
}

TEST_F(Manager, APurchaseGoesToTheServerAndTheOfferWallButNotIntoTheLog) {
    AndroidHelper::deliverPurchaseResult(R"({"result":"success","productid":"gold_1999","orderid":"",
        "purchasedata":"SECRETDATA","sig":"SECRET+/=","purchasetime":"7"})");
    step();
    // The signature is escaped because a bare plus sign in a query can be read as a space.
    EXPECT_THAT(transport_->pending(), ElementsAre(HasSubstr("&data=SECRETDATA&sig=SECRET%2B%2F%3D")));
    ASSERT_EQ(sdkCalls_.size(), 1U);
    // The record is built from the product id: 19.99 times 1,000,000 gives 19,990,000 micros. The
    // signature is passed on in its escaped form here too.
    EXPECT_THAT(
        sdkCalls_[0].arguments,
        ElementsAre(R"({"title":"TITLE","price":"19.99","type":"inapp","description":"DESC",)"
                    R"("price_amount_micros":19990000,"price_currency_code":"USD","productId":"gold_1999"})",
                    "SECRETDATA", "SECRET%2B%2F%3D", ""));
    EXPECT_EQ(GameManager::getAdvertisingId(), "advertising-id");
    // Both the purchase data and the signature begin with SECRET, so one search covers them.
    EXPECT_FALSE(logged("SECRET") || logged("advertising-id"));
}

// Once parsed, the id contains bare quotes and must be escaped again when written into the record,
// or it would add a second price. An unknown product gets 0 micros.
TEST_F(Manager, AProductIdCannotBreakOutOfTheProductRecord) {
    GameManager::parseIapResultAndroid(R"({"result":"success","productid":"x\",\"price\":\"9"})");
    EXPECT_THAT(sdkCalls_.at(0).arguments[0],
                HasSubstr(R"(micros":0,"price_currency_code":"USD","productId":"x\",\"price\":\"9"})"));
}

TEST_F(Manager, AFailedOrMalformedPurchaseDoesNothing) {
    // In turn: a cancelled purchase, a result of the wrong type, an array instead of an object, a
    // truncated object and empty text.
    for (const char* result :
         {R"({"result":"cancel","productid":"gold_099"})", R"({"result":1})", "[]", "{", ""}) {
        GameManager::parseIapResultAndroid(result);
    }
    EXPECT_THAT(transport_->pending(), IsEmpty());
    EXPECT_THAT(sdkCalls_, IsEmpty());
}

TEST_F(Manager, TheOfferWallTrialAsksForContentAndShowsNoneThatIsNotThere) {
    TapjoyIntegration::init();
    EXPECT_THAT(sdkCalls_, Contains(sdk::Call{"TJPlacement::requestContent", {"test_unit"}}));
    EXPECT_TRUE(logged("onRequestSuccess test_unit available:0 ready:0"));
    // Each would also pass on an empty list; the Contains check above rules that out.
    EXPECT_THAT(sdkCalls_,
                testing::Each(testing::Field(&sdk::Call::name, testing::Ne("TJPlacement::showContent"))));
}

}  // namespace
}  // namespace baccarat::test
