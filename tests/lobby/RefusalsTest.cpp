// The lobby's screens against a server that says no: nothing refused is celebrated, the counters come back
// to what the server holds, and the player is told.
#include "lobby/MessagePopup.h"
#include "profile/ShopPopup.h"
#include "tests/lobby/LobbyTest.h"

namespace baccarat::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// What the server holds: a little less gold than the game thought.
constexpr char kServersPurse[] =
    R"({"balance":5000,"gold":20,"mp":3,"item_times2":1,"item_return75":1,"trophy":0})";

/// A login answer with 90,000 chips and three double items; it leaves the gold for the balance to say.
std::string logInAnswer(int freeBoxSeconds = 0) {
    // Doubled braces print as single ones, so the one field filled in is remaintime_freebox: 3000
    // means the free box opens in 50 minutes.
    return fmt::format(R"({{"result":"ok","userid":"me","nickname":"Ann","thumbid":"thumb001","code":"A1",
        "balance":90000,"trophy":0,"item_times2":3,"item_return75":1,"lastversion":"1.0","port":3002,
        "remaintime_freebox":{},"remaintime_missionbox":0,"lastlogin":1000000}})",
                       freeBoxSeconds);
}

// Starts each test in a lobby whose player holds 100 gold, 5,000 chips, one double item and 10
// mission points. The record is set before the lobby is entered, so the counters show these
// figures from the start.
class RefusalsTest : public LobbyTest {
protected:
    void SetUp() override {
        LobbyTest::SetUp();
        holdAsTheGameThinks();
        enterLobby();
        step(3);  // The connection's toast is gone.
    }

    // Taking the events empties the list, so each call tells only of what was sent since the one
    // before. Ask once after each refusal, and keep the answer if it is needed twice.
    bool askedForBalance() {
        return std::ranges::count_if(takeEmitted(), [](const std::string& event) {
                   return event.starts_with("userbalance");
               }) > 0;
    }
};

TEST_F(RefusalsTest, APurchaseForGoldThatTheServerRefusesShowsItsPurseAndNoGain) {
    // The price leaves the 100 gold as soon as the product is tapped: 48 for the chips shows 52,
    // and 24 for the item shows 76. A "why" of 33 gets the toast about too little gold; another
    // reason, or a result that is not known, gets the general one.
    const struct {
        const char* product;
        const char* endpoint;
        std::string goldShown;
        const char* answer;
        int status;
        std::string toast;
    } cases[]{
        {"small_chip_1", "/buychip", "52", R"({"result":"error","why":33})", 200,
         desc("desc_toast_short_golds")},
        {"common_icon_item1", "/buyitem", "76", R"({"result":"error","why":33})", 200,
         desc("desc_toast_short_golds")},
        {"small_chip_1", "/buychip", "52", R"({"result":"error","why":4})", 200,
         desc("desc_toast_purchase_failure")},
        {"common_icon_item1", "/buyitem", "76", R"({"result":"later"})", 200,
         desc("desc_toast_purchase_failure")},
    };
    for (const auto& [product, endpoint, goldShown, answer, status, toastShown] : cases) {
        SCOPED_TRACE(fmt::format("{} answered {} {}", product, status, answer));
        ShopPopup::show();
        tap(shownImage(product));
        ASSERT_EQ(labelAt(kGold), goldShown);

        transport_->answer(endpoint, answer, status);
        // The refusal first brings back what the game held before the tap. The server's own 20
        // shows only once the balance it was asked for arrives.
        EXPECT_EQ(labelAt(kGold), "100");
        EXPECT_EQ(labelAt(kChips), "5000");
        EXPECT_EQ(labelAt(kDoubleItems), "1");
        EXPECT_EQ(toast(), toastShown);
        EXPECT_TRUE(askedForBalance());

        receive("userbalance", kServersPurse);
        EXPECT_EQ(labelAt(kGold), "20");
        // Gains float when the shop closes, so only now would a wrongly kept one appear.
        game().removePopUpOne();
        step();
        EXPECT_THAT(gains(), IsEmpty());
        step(3);
        // The server's purse has replaced the record, and the next case counts on 100 gold again.
        holdAsTheGameThinks();
    }
}

TEST_F(RefusalsTest, APurchaseThatTheServerTakesStillFloatsItsGain) {
    ShopPopup::show();
    tap(shownImage("small_chip_1"));
    transport_->answer("/buychip", R"({"result":"ok","productid":"chip_10k"})");
    EXPECT_EQ(toast(), desc("desc_toast_success"));
    // The counterpart to the refusals: the gain waits for the shop to close here too, and the gold
    // spent does not float as a loss.
    game().removePopUpOne();
    step();
    EXPECT_THAT(gains(), ElementsAre("+10000"));
}

TEST_F(RefusalsTest, ARefusedPresentIsNotCelebratedAndComesBackIfTheServerStillHoldsIt) {
    game().addDataPresent(
        {.amount = 500, .presentId = 7, .title = "Chips for you", .type = PropertyType::Chips});
    MessagePopup::show();
    tap(shownText(desc("desc_inbox_claim")));
    // The celebration starts and the row goes at the tap, before the server has said anything; the
    // refusal has to undo both.
    EXPECT_TRUE(shownImage("animation_present"));
    EXPECT_FALSE(shows("Chips for you"));

    transport_->answer("presentid=7", R"({"result":"error"})");
    EXPECT_FALSE(shownImage("animation_present"));
    // No toast tells of it. The inbox is asked for again instead, and the present returns to the
    // list only if that answer still holds it.
    EXPECT_EQ(toast(), "");
    EXPECT_TRUE(askedForBalance());
    transport_->answer("/messages", R"({"result":"ok","notices":[],"presents":[{"presentid":7,"type":0,
        "amount":500,"title":"Chips for you","detail":"","senderid":"","date":""}]})");
    EXPECT_TRUE(shows("Chips for you"));
    EXPECT_FALSE(shows(desc("desc_inbox_no_message")));

    back();
    EXPECT_THAT(gains(), IsEmpty());
    EXPECT_TRUE(shownImage("inbox_dot"));
}

TEST_F(RefusalsTest, APresentThatIsGoneLeavesTheInboxEmpty) {
    game().addDataPresent(
        {.amount = 500, .presentId = 7, .title = "Chips for you", .type = PropertyType::Chips});
    MessagePopup::show();
    tap(shownText(desc("desc_inbox_claim")));
    transport_->answer("presentid=7", R"({"result":"error"})");
    transport_->answer("/messages", R"({"result":"ok","notices":[],"presents":[]})");
    // The empty text must come from the new answer: the refusal alone does not settle whether the
    // present still exists.
    EXPECT_TRUE(shows(desc("desc_inbox_no_message")));
    EXPECT_TRUE(game().getDataPresents().empty());
}

TEST_F(RefusalsTest, ABoxThatTheServerKeepsShutIsReadyAgain) {
    for (const char* answer : {R"({"result":"error"})", R"({"result":"later"})"}) {
        // Both boxes can be opened at first: the mission box has its 10 points from
        // holdAsTheGameThinks().
        for (const Vec2 box : {kFreeBox, kMissionBox}) {
            SCOPED_TRACE(fmt::format("{} {}", box.x, answer));
            tap(box);
            // The countdown starts at the tap, before the answer, and a refusal without times
            // takes it back to an empty caption.
            EXPECT_THAT(caption(box), testing::EndsWith(" m"));
            transport_->answer("/reqreward", answer);
            EXPECT_EQ(caption(box), "");
            EXPECT_FALSE(shownImage("animation_free_box_open"));
            EXPECT_TRUE(askedForBalance());
            EXPECT_EQ(toast(), "");
        }
    }
    EXPECT_TRUE(shownImage("lobby_btn_free_box_open"));
    tap(kFreeBox);
    // Being ready has to mean more than looking ready: a new tap sends a new request, the only one
    // waiting.
    EXPECT_THAT(transport_->pending(), ElementsAre(testing::HasSubstr("/reqreward?userid=me&type=2")));

    receive("userbalance", kServersPurse);
    // With the server's 3 points the mission box is no longer ready and shows its progress.
    EXPECT_EQ(caption(kMissionBox), "3/10");
}

TEST_F(RefusalsTest, ABoxThatTheServerKeepsShutCountsDownWhatTheServerSays) {
    tap(kFreeBox);
    transport_->answer("/reqreward",
                       R"({"result":"error","remaintime_freebox":3000,"remaintime_missionbox":7260})");
    // Times in a refusal win over the take-back: 3000 s are 50 minutes, and 7260 s are 2 hours and
    // 1 minute. The mission box follows them too, although only the free box was tapped.
    EXPECT_EQ(caption(kFreeBox), "50 m");
    EXPECT_EQ(caption(kMissionBox), "2 h 1 m");
    EXPECT_FALSE(shownImage("animation_free_box_open"));
    EXPECT_FALSE(shownImage("lobby_btn_free_box_open"));
    EXPECT_TRUE(askedForBalance());
}

TEST_F(RefusalsTest, ABoxThatTheServerKeepsShutCountsDownWhatALoginSaidSince) {
    tap(kFreeBox);
    // The login is sent and answered between the tap and the refusal. Its 3000 s are newer than
    // the state before the tap, so taking the tap back must not make the box ready again.
    network().runLogInSequence();
    transport_->answer("/login", logInAnswer(3'000));
    transport_->answer("/reqreward", R"({"result":"error"})");
    EXPECT_EQ(caption(kFreeBox), "50 m");
}

TEST_F(RefusalsTest, ATakeBackLeavesTheRecordThatTheServerSentSince) {
    // Both records arrive while the purchase is still waiting for its answer. The later refusal
    // must neither restore the 100 gold from before the tap nor add the price of 48 to the new
    // figure: the 30 from "/userInfo" stays 30 and does not become 78.
    const struct {
        const char* endpoint;
        std::function<void()> ask;
        std::string answer;
        const char* gold;
    } records[]{
        {"/userInfo", [] { network().requestDataUser("me"); },
         R"({"userid":"me","nickname":"Ann","balance":90000,"thumbid":"thumb001","code":"A1","trophy":0,
         "gold":30,"mp":3,"maxtrophy":0,"master":0,"lastmaster":0,"firstcount":0,"secondcount":0,
         "thirdcount":0,"item_times2":3,"item_return75":1})",
         "30"},
        {"/login", [] { network().runLogInSequence(); }, logInAnswer(), "0"},
    };
    for (const auto& [endpoint, ask, answer, gold] : records) {
        SCOPED_TRACE(endpoint);
        ShopPopup::show();
        tap(shownImage("small_chip_1"));
        ask();
        transport_->answer(endpoint, answer);
        transport_->answer("/buychip", R"({"result":"error","why":33})");
        EXPECT_EQ(labelAt(kChips), "90000");
        EXPECT_EQ(labelAt(kGold), gold);
        EXPECT_EQ(labelAt(kDoubleItems), "3");
        game().removePopUpOne();
        step(3);
        // The server's record is still in place, so the next round would otherwise start from its
        // gold.
        holdAsTheGameThinks();
    }
}

TEST_F(RefusalsTest, ARefusedPurchaseLeavesNoGoldSpentInTheGainsThatWait) {
    ShopPopup::show();
    // A purchase in the store comes first; its gain of 79 gold is granted by the answer to
    // "/buyproduct" and waits while the shop is open.
    GameManager::parseIapResultAndroid(R"({"result":"success","productid":"gold_099","orderid":"o1",
        "purchasedata":"data","sig":"sig","purchasetime":"1"})");
    transport_->answer("/buyproduct", R"({"result":"ok","productid":"gold_099"})");
    tap(shownImage("small_chip_1"));
    transport_->answer("/buychip", R"({"result":"error","why":33})");
    back();
    // The 48 gold of the refused chips must not be taken from the waiting gain, which would float
    // as 31.
    EXPECT_THAT(gains(), ElementsAre("+79"));
}

}  // namespace
}  // namespace baccarat::test
