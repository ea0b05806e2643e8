/*
 * Plays a scripted server against the inbox popup and the lobby dot that announces it. Notices and
 * presents are put straight into the game's record or arrive in an answer to "/messages", and the
 * popup then shows them as rows. A claim sends its own request, which the test answers by hand, so
 * what shows before and after the answer can be told apart. Time moves only through the steps,
 * which end pauses and animations.
 */
#include "lobby/MessagePopup.h"
#include "tests/lobby/LobbyTest.h"

namespace baccarat::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::Pair;
using testing::SizeIs;

class InboxTest : public LobbyTest {
protected:
    static void addPresent(int id, PropertyType type, Amount amount) {
        game().addDataPresent(
            {.amount = amount, .presentId = id, .title = fmt::format("Present {}", id), .type = type});
    }

    /// The list's rows: each one's title, and how far below the top it begins.
    static std::vector<std::pair<std::string, float>> rows() {
        // A row's position is its centre and y grows upwards, so half the height is taken off as
        // well to reach its top edge. In a list 456 high, a row 114 high centred at 399 begins at
        // 0, and one centred at 285 begins at 114.
        const Node* list = onScene<MessagePopup>()->childOfType<ScrollView>()->inner();
        std::vector<std::pair<std::string, float>> found;
        for (const auto& row : list->children()) {
            found.emplace_back(row->childOfType<Label>()->text(),
                               list->height() - row->position().y - row->height() / 2);
        }
        return found;
    }

    // The button is found through the parent it shares with the title, so the popup must be open
    // and the title must be the one that addPresent gives.
    void claim(int id) {
        tap(shownText(fmt::format("Present {}", id))->parent()->childOfType<Button>());
        transport_->answer(fmt::format("presentid={}", id), R"({"result":"ok"})");
    }
};

TEST_F(InboxTest, TheLobbysDotFollowsTheInboxWheneverItsAnswerComes) {
    constexpr char kOnePresent[] = R"({"result":"ok","notices":[],"presents":[{"presentid":7,"type":0,
        "amount":500,"title":"Chips","detail":"","senderid":"","date":""}]})";
    constexpr char kNothing[] = R"({"result":"ok","notices":[],"presents":[]})";
    constexpr char kCaptivePortal[] = "<html><body>Sign in to the network</body></html>";
    enterLobby();
    EXPECT_FALSE(shownImage("inbox_dot"));

    // As the login's inbox, answered once the lobby shows.
    network().requestMessages();
    step(0.7f);
    transport_->answer("/messages", kOnePresent);
    EXPECT_TRUE(shownImage("inbox_dot"));

    // An answer that cannot be read is asked again, quietly, after a pause.
    network().requestMessages();
    transport_->answer("/messages", kCaptivePortal);
    EXPECT_EQ(toast(), "");
    // The first repeat goes out at once. The pause begins only after a second unreadable answer,
    // and JSON that is cut short counts as unreadable just as a web page does.
    EXPECT_THAT(transport_->pending("/messages"), SizeIs(1));
    transport_->answer("/messages", R"({"result":"ok","notices":[)");
    EXPECT_THAT(transport_->pending("/messages"), IsEmpty());
    step(0.6f);
    transport_->answer("/messages", kNothing);
    EXPECT_FALSE(shownImage("inbox_dot"));

    // A server that never answers readably is asked with growing pauses for as long as the spinner waits,
    // and then left alone.
    network().requestMessages();
    transport_->answer("/messages", kCaptivePortal);
    // Counts the repeats: the first comes at once, the next six after 0.5, 1, 2, 4, 8 and 8
    // seconds, which makes seven. The list holds one more pause than that, so an eighth request
    // would be counted too.
    int asked = 0;
    for (float pause : {0.5f, 1.f, 2.f, 4.f, 8.f, 8.f, 8.f, 8.f}) {
        if (transport_->pending("/messages").empty()) break;
        ++asked;
        transport_->answer("/messages", kCaptivePortal);
        // Stops 0.1 s before the pause ends and then goes 0.1 s past it, so a repeat that comes
        // too early or too late is noticed.
        step(pause - 0.1f);
        EXPECT_THAT(transport_->pending("/messages"), IsEmpty()) << "Asked again before the pause ends";
        step(0.2f);
    }
    EXPECT_EQ(asked, 7);
    step(30);
    EXPECT_THAT(transport_->pending(), IsEmpty());
    EXPECT_FALSE(spinnerShows());
}

TEST_F(InboxTest, SaysWhenItIsEmpty) {
    MessagePopup::show();
    EXPECT_TRUE(shows(desc("desc_inbox_no_message")));
}

TEST_F(InboxTest, AClaimedPresentGoesAtOnceAndTheRowsBelowCloseTheGap) {
    for (int id = 1; id <= 3; ++id) addPresent(id, PropertyType::Gold, 20);
    game().addDataNotice({.noticeId = 2, .title = "News"});
    MessagePopup::show();
    // The notice stands above the presents although it was added last. Each row is 114 high, so
    // Present 3 moves up from 342 to 228 when Present 2 goes.
    EXPECT_THAT(rows(), ElementsAre(Pair("News", 0), Pair("Present 1", 114), Pair("Present 2", 228),
                                    Pair("Present 3", 342)));

    claim(2);
    EXPECT_THAT(rows(), ElementsAre(Pair("News", 0), Pair("Present 1", 114), Pair("Present 3", 228)));
    EXPECT_THAT(game().getDataPresents(), SizeIs(2));
    EXPECT_EQ(shownImage("animation_present")->content().animation, "gold");
    // Another claim button is pressed while the first present still plays, and no request may go
    // out for it.
    tap(shownText(desc("desc_inbox_claim")));
    EXPECT_THAT(transport_->pending(), IsEmpty());
}

TEST_F(InboxTest, ClosingItShowsTheGainsAndClearsTheBadgeWhileThePresentPlaysOut) {
    addPresent(1, PropertyType::Chips, 500);
    // A type that is no known property: claiming it must not disturb the gains of the other two.
    addPresent(2, static_cast<PropertyType>(-1), 9);
    addPresent(3, PropertyType::Gold, 20);
    enterLobby();
    MessagePopup::show();
    for (int id = 1; id <= 3; ++id) {
        // Lets the present before it play out, since a claim during the animation sends nothing.
        step(5);
        claim(id);
    }
    // The dot and the gains wait for the popup to close, even when nothing is left to claim.
    EXPECT_TRUE(shownImage("inbox_dot"));
    EXPECT_FALSE(shows("+500") || shows("+9"));

    back();
    EXPECT_FALSE(shownImage("inbox_dot"));
    EXPECT_THAT(shownTexts(), IsSupersetOf({"+500", "+20"}));
    EXPECT_TRUE(shownImage("animation_present"));
    step(5);
    EXPECT_FALSE(shownImage("common_bg_dark"));
}

TEST_F(InboxTest, ANoticeSpeaksTheStoredLanguageWithoutFallingBack) {
    game().addDataNotice({.title = "en", .titleZh = "zh", .titleZht = "zht"});
    for (const auto& [code, title] :
         {std::pair{"en", "en"}, {"zh", "zh"}, {"zht", "zht"}, {"ja", ""}, {"xx", "en"}}) {
        settings().set(setting::kLanguageCode, code);
        // A new scene drops the popup of the round before, so rows() reads the one just opened.
        show(make<Scene>());
        MessagePopup::show();
        // A known language without a title, such as "ja" here, gives an empty one, while the
        // unknown code "xx" reads the English.
        EXPECT_THAT(rows(), ElementsAre(Pair(title, 0))) << code;
        EXPECT_FALSE(shownImage("inbox_btn_view"));
    }
}

TEST_F(InboxTest, OpensOnlyLinksToTheWeb) {
    for (const char* link : {"http://example.test/a", "file:///etc/passwd", "pages/help.html", "--help",
                             "httpx://a", " http://a", "javascript:http://a", "HTTPS://example.test/b"}) {
        game().clearDataNotices();
        game().addDataNotice({.link = link});
        show(make<Scene>());
        MessagePopup::show();
        tap(shownImage("inbox_btn_view"));
    }
    EXPECT_THAT(platform_.urls, ElementsAre("http://example.test/a", "HTTPS://example.test/b"));
}

}  // namespace
}  // namespace baccarat::test
