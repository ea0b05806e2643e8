/*
 * Drives the profile popup, and the history, leader board and shop screens around it, with taps,
 * key presses and scripted server answers, then checks the texts, images, toasts, pending requests
 * and the player's record. open() shows the player's own record, and enterName() types a name and
 * presses Return, which sends a request unless the name is turned down first. A test then answers
 * by naming part of the request's address. Time moves on through step(), so loops that read a
 * toast step ahead or clear the scene between passes.
 */
#include "core/CommonProgress.h"
#include "core/CommonTextBalloon.h"
#include "profile/LeaderBoardPopup.h"
#include "profile/ShopPopup.h"
#include "profile/TournamentHistoryPopup.h"
#include "profile/UserInfoPopup.h"
#include "tests/support/GameTest.h"
#include "tests/support/MockViews.h"

namespace baccarat::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::Not;
using testing::SizeIs;

// The answer to /userInfo for "me", and also a template: "Ann" occurs once in it, so with(kRecord,
// "Ann", "Bea") changes the nickname and nothing else.
constexpr char kRecord[] = R"({"userid":"me","nickname":"Ann","balance":100000,"thumbid":"thumb001",
    "code":"A1","trophy":0,"gold":0,"mp":0,"maxtrophy":0,"master":0,"lastmaster":0,"firstcount":0,
    "secondcount":0,"thirdcount":0,"item_times2":1,"item_return75":1})";

/// The text with its first `from` replaced by `to`.
std::string with(std::string text, std::string_view from, std::string_view to) {
    // When `from` is absent, find() gives npos and replace() throws std::out_of_range, so a
    // mistyped part fails the test instead of passing the text on unchanged.
    return text.replace(text.find(from), from.size(), to);
}

class Profile : public GameTest {
protected:
    Profile() { connect(); }

    // Shows the record that the game holds at the moment of the call. A test that needs other
    // values calls setDataUserSelf() first.
    void open(bool editable = true) {
        popup_ = UserInfoPopup::showWithDataUser(game().getDataUserSelf(), editable);
    }

    // The typed text stands alone rather than after the old name: "Bea" typed over "Ann" goes out
    // as nickname=Bea. The assertion guards the use of focus(), but a failure leaves this helper
    // and not the test that called it.
    void beginEditing(const std::string& typed) {
        tap(popup_->childOfType<EditBox>());
        ASSERT_TRUE(stage().focus());
        stage().focus()->insertText(typed);
    }

    // Return ends the editing, and it is then that the name is checked, shown and sent.
    void enterName(const std::string& name) {
        beginEditing(name);
        stage().keyPressed(Key::Return);
    }

    // Set by open() and not cleared when the popup is removed, so use it only while that popup is
    // up.
    UserInfoPopup* popup_ = nullptr;
};

TEST_F(Profile, ShowsTheRecordAndRefreshesOnlyTheGoldAndTheAvatar) {
    DataUser user = game().getDataUserSelf();
    user.balance = 1'234'567;
    user.gold = 99'999;
    user.trophy = 2500;
    user.maxTrophy = 3100;
    user.master = 12'000;
    user.lastMaster = 1700;
    user.firstCount = 2999;
    user.secondCount = 21;
    user.thirdCount = 34;
    game().setDataUserSelf(user);
    open();
    // Each value has its own format. The balance and the counts are cut, not rounded: 1,234,567
    // gives 1.234M and 2999 gives 2K. Trophies get commas, and gold is written out plainly.
    EXPECT_THAT(shownTexts(), IsSupersetOf({"Ann", "1.234M", "99999", "2,500", "3,100", "12,000", "1,700",
                                            "2K", "21", "34", "A1", "ver 1.0.0"}));

    // Takes what is on screen and swaps the gold alone. The new record leaves its nickname,
    // balance and trophies unset, so any other text that followed it would break the comparison.
    std::vector<std::string> expected = shownTexts();
    std::ranges::replace(expected, std::string("99999"), std::string("77"));
    game().setDataUserSelf({.userId = "me", .thumbnailId = "thumb012", .gold = 77});
    EXPECT_EQ(shownTexts(), expected);
    EXPECT_TRUE(shownImage("thumb012_emoticon_000"));
}

TEST_F(Profile, MarksTheHighestChannelThatTheTrophiesReach) {
    // The pairs sit on both sides of a threshold: 499 trophies are still channel 1 and 500 are
    // channel 2, 2999 are channel 4 and 3000 are channel 5. A negative count falls to the lowest
    // channel, and the largest amount stays at the highest.
    for (const auto& [trophy, channel] : std::initializer_list<std::pair<Amount, int>>{
             {-1, 1}, {0, 1}, {499, 1}, {500, 2}, {2999, 4}, {3000, 5}, {kMaxAmount, 5}}) {
        UserInfoPopup::showWithDataUser({.trophy = trophy}, false);
        EXPECT_TRUE(shownImage(fmt::format("icon_channel_{}.png", channel))) << trophy;
        game().removePopUpOne();
    }
}

TEST_F(Profile, SendsNoNameThatIsEmptyBlankOrUnchanged) {
    open();
    // A blank is refused at the end as well as inside, and in forms other than the plain space:
    // the ideographic U+3000, the no-break U+00A0 and the thin U+2009.
    for (const auto& [name, key] : {std::pair{"", "desc_toast_characters_only"},
                                    {"Ann ", "desc_toast_blank"},
                                    {"A B", "desc_toast_blank"},
                                    {"山田\u3000花子", "desc_toast_blank"},
                                    {"A\u00A0B", "desc_toast_blank"},
                                    {"A\u2009B", "desc_toast_blank"},
                                    {"Ann", ""}}) {
        // Lets the toast of the previous name run out, so that toast() reads the one for this
        // name.
        step(3);
        enterName(name);
        EXPECT_EQ(toast(), desc(key)) << name;
        // Exactly one "Ann" means that the old name is back in its place and that no second copy
        // was left by the edit box.
        EXPECT_EQ(std::ranges::count(shownTexts(), "Ann"), 1) << name;
        EXPECT_THAT(transport_->pending(), IsEmpty()) << name;
    }
}

TEST_F(Profile, ShowsTwelveCharactersOfANewNameUntilItIsRefused) {
    open();
    // Thirteen characters are typed and twelve are kept. Each takes three bytes in UTF-8, so the
    // limit has to count characters and not bytes.
    enterName("一二三四五六七八九十百千万");
    EXPECT_THAT(shownTexts(), Contains("一二三四五六七八九十百千"));
    // The percent codes are the UTF-8 bytes of the eleventh and twelfth characters, so the request
    // is cut at the same place as the shown name.
    EXPECT_THAT(transport_->pending(), ElementsAre(EndsWith("%E7%99%BE%E5%8D%83")));

    transport_->answer("/modifynickname", R"({"result":"error"})");
    EXPECT_EQ(toast(), desc("desc_toast_bad_words"));
    EXPECT_THAT(shownTexts(), Contains("Ann"));
    EXPECT_THAT(shownTexts(), Not(Contains("一二三四五六七八九十百千")));
}

TEST_F(Profile, ANameRefusedForThePaceSaysToWaitAndABadOneThatItCannotBeUsed) {
    // The reason 34 has a text of its own. Another reason, or none at all, falls back to the one
    // for bad words.
    for (const auto& [answer, key] :
         {std::pair{R"({"result":"error","why":34})", "desc_toast_too_many_names"},
          {R"({"result":"error","why":7})", "desc_toast_bad_words"},
          {R"({"result":"error"})", "desc_toast_bad_words"}}) {
        SCOPED_TRACE(answer);
        open();
        enterName("Bea");
        transport_->answer("/modifynickname", answer);
        EXPECT_EQ(toast(), desc(key));
        EXPECT_THAT(shownTexts(), Contains("Ann"));
        EXPECT_THAT(shownTexts(), Not(Contains("Bea")));
        game().removePopUpOne();
        step(3);
    }
}

TEST_F(Profile, ANameWhoseAnswerIsLostOrUnreadableGivesWayToTheOneThatTheServerHolds) {
    // The game cannot tell from these answers whether the server took the name, so it asks for the
    // record and shows what that holds. The first two rows fail in transport, the third is JSON
    // without its closing brace, and the fourth has a number where the result should be a string.
    const struct {
        const char* body;
        int status;
        const char* told;
        const char* held;  ///< The name that the server holds, as the game asks for it.
    } cases[]{
        {"", 503, "The server answered HTTP 503", "Ann"},
        {"", 0, "No answer", "Bea"},
        {R"({"result":"ok")", 200, "The connection failed.", "Bea"},
        {R"({"result":7})", 200, "The connection failed.", "Ann"},
    };
    for (const auto& [body, status, told, held] : cases) {
        SCOPED_TRACE(fmt::format("{} {}", status, body));
        show(make<testing::NiceMock<MockLobby>>());  // Where a lost answer starts no new login.
        open();
        enterName("Bea");
        transport_->answer("/modifynickname", body, status);
        EXPECT_EQ(toast(), told) << "Nothing says that the name was refused";
        transport_->answer("/userInfo", with(kRecord, "Ann", held));
        EXPECT_EQ(game().getDataUserSelf().nickname, held);
        EXPECT_THAT(shownTexts(), Contains(held));
        // One side has to be a std::string, since comparing two const char pointers would compare
        // addresses and not letters.
        EXPECT_THAT(shownTexts(), Not(Contains(held == std::string("Ann") ? "Bea" : "Ann")));
        game().removePopUpOne();
        step(3);
        // After a pass where the server held "Bea", the record says so too. Without this reset the
        // next pass would enter an unchanged name, which sends no request to answer.
        DataUser self = game().getDataUserSelf();
        self.nickname = "Ann";
        game().setDataUserSelf(self);
    }
}

TEST_F(Profile, AScreensRecordListenerWaitsForItsScreenToRun) {
    int heard = 0;
    Node* waiting = make<Node>();
    game().setDataUserSelfUpdateListener(waiting, [&heard] { ++heard; });
    game().setDataUserSelf(game().getDataUserSelf());
    EXPECT_EQ(heard, 0);
    show(make<Scene>())->add(waiting, {});
    game().setDataUserSelf(game().getDataUserSelf());
    // One and not two: the record set while the node stood outside the running scene is not
    // delivered late.
    EXPECT_EQ(heard, 1);
    waiting->removeFromParent();
    game().setDataUserSelf(game().getDataUserSelf());
    EXPECT_EQ(heard, 1);
}

TEST_F(Profile, ATouchOnAButtonInMidEditOnlyEndsTheEditing) {
    open();
    beginEditing("Bea");
    EXPECT_FALSE(shownImage("btn_edit_name"));
    // This tap ends the editing and goes no further, so the popup stays. Ending it this way sends
    // the name, just as Return does.
    tap(shownImage("popup_btn_close"));
    EXPECT_TRUE(game().isExistPopUp());
    EXPECT_TRUE(shownImage("btn_edit_name"));
    EXPECT_THAT(transport_->pending(), ElementsAre(EndsWith("nickname=Bea")));
}

TEST_F(Profile, ClosingInMidEditEndsTextInputAndSendsNothing) {
    open();
    beginEditing("Bea");
    // Without this check, the later one that text input has ended would also pass if it had not
    // begun.
    ASSERT_TRUE(platform_.takingText);
    game().removePopUpOne();
    step();
    // If the closed popup's edit box still had the focus, this key would send "Bea".
    stage().keyPressed(Key::Return);
    EXPECT_FALSE(platform_.takingText);
    EXPECT_THAT(transport_->pending(), IsEmpty());
}

TEST_F(Profile, AnAnswerAfterClosingOnlyShowsItsToast) {
    for (const auto& [result, key] :
         {std::pair{"error", "desc_toast_bad_words"}, {"ok", "desc_toast_success"}}) {
        open();
        enterName("Bea");
        game().removePopUpOne();
        step();
        transport_->answer("/modifynickname", fmt::format(R"({{"result":"{}"}})", result));
        // The toast has to be the whole of the text on screen, so an answer that brought back the
        // popup or a name would fail here.
        EXPECT_THAT(shownTexts(), ElementsAre(desc(key)));
    }
}

TEST_F(Profile, AnAcceptedNameIsAskedForAgainUntilTheRecordComesAndOpensNoProfile) {
    show(make<testing::NiceMock<MockLobby>>());
    game().showUserInfoPopup("me", true);
    transport_->answer("/userInfo", kRecord);
    profilesOpened_.clear();  // The stand-in profile stays empty.
    open();
    enterName("Bea");
    transport_->answer("/modifynickname", R"({"result":"ok"})");
    game().removePopUpOne();
    // The first request for the record fails and the second gets a page that is not JSON. The
    // steps of 0.6 s and 1.1 s leave time for the next request to go out before it is answered.
    transport_->answer("/userInfo", "", 503);
    step(0.6f);
    transport_->answer("/userInfo", "<html></html>");
    step(1.1f);
    transport_->answer("/userInfo", with(kRecord, "Ann", "Bea"));
    EXPECT_EQ(game().getDataUserSelf().nickname, "Bea");
    // A record asked for by showUserInfoPopup() opens a profile, but one asked for after a change
    // of name must just update the player's data.
    EXPECT_THAT(profilesOpened_, IsEmpty());
    EXPECT_FALSE(spinnerShows());
}

TEST_F(Profile, AProfileAnsweredOnceItsSceneHasGoneOpensNothing) {
    const std::string record = kRecord;
    show(make<testing::NiceMock<MockLobby>>());
    game().showUserInfoPopup("me", true);
    // The player goes to the background and on to a table, where the answer comes 3 s later.
    show(make<Scene>());
    step(3);
    transport_->answer("/userInfo", record);
    EXPECT_THAT(profilesOpened_, IsEmpty());

    // The same record, asked for from the scene now running, does open a profile. This shows that
    // the silence before came from the change of scene and not from the answer.
    game().showUserInfoPopup("me", false);
    transport_->answer("/userInfo", record);
    EXPECT_THAT(profilesOpened_, SizeIs(1));
}

TEST_F(Profile, AnUnreadableHistoryOrLeaderBoardSaysThatTheConnectionFailed) {
    for (const char* request : {"/userhistory", "/leaderboard"}) {
        SCOPED_TRACE(request);
        show(make<testing::NiceMock<MockLobby>>());
        network().setTournamentHistoryListener(TournamentHistoryPopup::show);
        network().setLeaderBoardCurrentListener(LeaderBoardPopup::show);
        network().requestTournamentHistory("me");
        network().requestLeaderBoard(LeaderBoardType::CurrentSeason);
        transport_->answer(request, R"({"result":"ok","history":[)");
        EXPECT_EQ(toast(), "The connection failed.");
        EXPECT_FALSE(game().isExistPopUp());
        // Both requests are sent in each pass but one is answered, so the other is dropped here
        // before it can carry over.
        transport_->requests.clear();
        step(3);
    }
}

TEST_F(Profile, AnAnswerOpensItsScreenOnlyOverTheOneThatAskedForIt) {
    const struct {
        const char* name;
        std::function<void()> ask;
        const char* request;
        const char* answer;
        std::function<bool()> opened;
    } asks[]{
        {"the history, from the profile",
         [this] {
             open();
             tap(shownImage("btn_history"));
         },
         "/userhistory", R"({"result":"ok","history":[]})",
         [] { return runningScene()->childOfType<TournamentHistoryPopup>() != nullptr; }},
        {"the leader board, from the lobby",
         [] {
             network().setLeaderBoardCurrentListener(LeaderBoardPopup::show);
             network().requestLeaderBoard(LeaderBoardType::CurrentSeason);
         },
         "/leaderboard", R"({"result":"ok","type":"0","remaintime":0,"myrank":0,"users":[]})",
         [] { return runningScene()->childOfType<LeaderBoardPopup>() != nullptr; }},
        {"a profile, from the lobby", [] { game().showUserInfoPopup("me", true); }, "/userInfo", kRecord,
         [this] { return !profilesOpened_.empty(); }},
    };
    const struct {
        const char* name;
        std::function<void()> goOn;
        bool opens;
    } meanwhile[]{
        {"stays", [] {}, true},
        {"opens the shop", [] { ShopPopup::show(); }, false},
        {"goes on to a table", [this] { show(make<Scene>()); }, false},
    };
    // Each of the three requests meets each of the three things the player may do, which makes
    // nine runs. The screen may open in the three where the player stays.
    for (const auto& asked : asks) {
        for (const auto& player : meanwhile) {
            SCOPED_TRACE(fmt::format("{}, answered 6 s later once the player {}", asked.name, player.name));
            show(make<testing::NiceMock<MockLobby>>());
            asked.ask();
            CommonProgress::stop();
            player.goOn();
            step(6);
            transport_->answer(asked.request, asked.answer);
            EXPECT_EQ(asked.opened(), player.opens);
            while (game().isExistPopUp()) game().removePopUpOne();
            step();
            // The profile's check is whether this list has entries, so one left from the run where
            // the player stays would make the next run look as if a profile had opened.
            profilesOpened_.clear();
            transport_->requests.clear();
        }
    }
}

TEST_F(Profile, OnlyAnEditableOneExplainsItsAvatarOrCanBeChanged) {
    open(false);
    sounds_.clear();
    tap(shownImage("thumb001"));
    tap(shownImage("btn_edit_thumbnail"));
    tap(popup_->childOfType<EditBox>());
    EXPECT_THAT(sounds_, IsEmpty());
    EXPECT_FALSE(platform_.takingText || shownImage("btn_edit_name") || shownImage("common_btn_apply"));

    game().removePopUpOne();
    open();
    // Taps on the avatar toggle the balloon. The third leaves it open, so that the close button is
    // tried with a balloon up; one tap there removes both.
    for (const bool opens : {true, false, true}) {
        tap(shownImage("thumb001"));
        EXPECT_EQ(CommonTextBalloon::getIsExistTextBalloon(), opens);
    }
    tap(shownImage("popup_btn_close"));
    EXPECT_FALSE(CommonTextBalloon::getIsExistTextBalloon() || game().isExistPopUp());
}

}  // namespace
}  // namespace baccarat::test
