/*
 * Sends the game spoilt versions of sound messages and checks that it drops each of them whole.
 * spoilt() derives the bad texts from a good one, the two large tests push them through the socket
 * events and the HTTP answers, and expectNothingChanged() then compares the game with its state at
 * the start. Because texts follow one another within one test, logs, toasts and open requests are
 * cleared between them. A last test sends readable messages of excessive size, which are cut and
 * not dropped.
 */
#include <regex>

#include "core/CommonProgress.h"
#include "core/SettingKeys.h"
#include "engine/base/JsonText.h"
#include "tests/net/LinkTest.h"

namespace baccarat::test {
namespace {

using testing::IsEmpty;
using testing::SizeIs;

/// Texts that are no message, and `sound` with each member in turn missing or of another type.
std::vector<std::string> spoilt(const std::string& sound) {
    // The text cut by one character loses its closing brace, and the one with a zero byte goes on
    // after its end. The last nests 200,000 brackets, enough to exhaust the stack of a parser that
    // recurses without a limit.
    std::vector<std::string> texts{"",
                                   "null",
                                   "{}",
                                   sound.substr(0, sound.size() - 1),
                                   sound + '\0' + 'x',
                                   with(sound, "{", "{\"a\":" + std::string(200'000, '['))};
    // Matches a member's name and only the first character of its value, which is enough to tell
    // text from other types.
    static const std::regex member(R"re("(\w+)":(.))re");
    for (std::sregex_iterator found(sound.begin(), sound.end(), member), end; found != end; ++found) {
        // A seat of the current game may come without its buy-in.
        if (found->str() == R"("b":7)" || found->str() == R"("s":0)") continue;
        // Keeps the old value under the name "x", so the text remains valid JSON and only the
        // member is wrong. From "ba":100 the match is "ba":1, which becomes "x":100 when missing
        // and "ba":null,"x":100 when of another type. Each change starts from a fresh copy, so the
        // positions found in the sound text stay right.
        const auto replaced = [&](const std::string& start) {
            return std::string(sound).replace(found->position(), found->length(),
                                              start + "\"x\":" + found->str(2));
        };
        texts.push_back(replaced(""));
        // The last value is chosen by the old one: text is replaced by a number, and anything else
        // by text.
        for (const char* value : {"null", "0.5", "[1]", found->str(2) == "\"" ? "1" : "\"1\""}) {
            texts.push_back(replaced(fmt::format("\"{}\":{},", found->str(1), value)));
        }
    }
    return texts;
}

class UnsoundMessagesTest : public LinkTest {
protected:
    /// A strict scene fails the test by itself; this checks the rest.
    void expectNothingChanged() {
        EXPECT_THAT(takeEmitted(), IsEmpty());
        EXPECT_EQ(toast(), "");
        EXPECT_EQ(game().getDataUserSelf().balance, 100'000);
        EXPECT_EQ(game().getGameStatus(), GameStatus::Opened);
        EXPECT_EQ(settings().get(setting::kTournamentId), "");
        // The amount paid in SetUp() must still be there, since a message that was partly acted on
        // could have cleared it.
        EXPECT_THAT(game().getDataPayAmounts(), SizeIs(1));
        EXPECT_THAT(game().getDataUsers(), IsEmpty());
        EXPECT_THAT(game().getDataRoomsByChannel(), IsEmpty());
        EXPECT_THAT(game().getDataTournamentHistorys(), IsEmpty());
        EXPECT_THAT(game().getLeaderBoard(LeaderBoardType::LastSeason).users, IsEmpty());
    }

    // Gives the game something to lose: an amount waiting to be paid and a player who has bought
    // in. The record is changed in a copy and set back as a whole.
    void SetUp() override {
        game().payWinAmount("me", 1);
        DataUser self = game().getDataUserSelf();
        self.boughtIn = true;
        game().setDataUserSelf(self);
    }
};

TEST_F(UnsoundMessagesTest, NoEventIsActedOnInPart) {
    const std::pair<const char*, const char*> events[]{{"joinroom", kJoinRoom},
                                                       {"joinstat", kEnters},
                                                       {"startgame", kStartGame},
                                                       {"betting", kBet},
                                                       {"endbetting", kEndBetting},
                                                       {"resetdeck", kResetDeck},
                                                       {"scorecardhistory", kShoe},
                                                       {"sendemochat", kChat},
                                                       {"useitem", kUseItem},
                                                       {"sendgift", kGift},
                                                       {"userbalance", kBalance},
                                                       {"currentgameinfo", kCurrentGame},
                                                       {"currentgamebettinginfo", kCurrentBets},
                                                       {"starttournament", kStartTournament},
                                                       {"endtournament", kEndTournament},
                                                       {"roomlist", kRoomList},
                                                       {"noticeall", R"({"contents":"x"})"},
                                                       {"slot", R"({"result":"ok"})"}};
    // No call is expected on this table, so any message that gets as far as the scene fails the
    // test.
    strict<MockTable>();
    for (const auto& [name, sound] : events) {
        for (const std::string& text : spoilt(sound)) {
            // Only the start of the text is shown, because one of them is over 200,000 characters
            // long.
            SCOPED_TRACE(text.substr(0, 500));
            // Without this, the "Dropped" of an earlier text would satisfy the check below.
            log_.clear();
            // Quoting turns the text into a single JSON string, so even a broken one arrives
            // intact as the event's content.
            receive(name, engine::quoteJson(text));
            EXPECT_TRUE(logged("Dropped"));
            expectNothingChanged();
            // Stops at the first bad text, as its changes would remain and make the later ones
            // fail too.
            if (HasFailure()) return;
        }
    }
}

TEST_F(UnsoundMessagesTest, NoAnswerIsActedOnInPart) {
    const struct {
        std::function<void()> request;
        const char* sound;
        bool told;  ///< The player hears that the connection failed.
        bool asks;  ///< The request may have changed what the server holds, so the game asks what it does.
    } requests[]{
        {[] { network().requestDataUser("me"); }, kUserInfo, true, false},
        {[] { network().requestBuyProduct("", "", "", ""); }, R"({"result":"ok","productid":"gold_099"})",
         true, true},
        {[] { network().requestBuyChip(""); }, R"({"result":"ok","productid":"chip_10k"})", true, true},
        {[] { network().requestBuyItem(""); }, R"({"result":"ok","itemid":"item_times2"})", true, true},
        {[] { network().requestRewardBoxOpen(RequestRewardType::FreeBox); }, kReward, true, true},
        {[] { network().requestLeaderBoard(LeaderBoardType::LastSeason); }, kLeaderBoard, true, false},
        {[] { network().requestTournamentHistory("me"); }, kHistory, true, false},
        {[] { network().requestModifyNickname(""); }, R"({"result":"ok"})", true, true}};
    strict<MockLobby>();
    for (const auto& [request, sound, told, asks] : requests) {
        for (const std::string& text : spoilt(sound)) {
            // This answer loses its brackets before it is read, which makes a number of "[1]".
            if (sound == kUserInfo && text.find("[1]") != std::string::npos) continue;
            SCOPED_TRACE(text.substr(0, 500));
            request();
            transport_->answer("", text);
            EXPECT_EQ(toast(), told ? "The connection failed." : "");
            // The toast would otherwise still be there for expectNothingChanged(), which wants
            // none, and for the next text.
            removeFromScene("toast");
            // The question goes out as an HTTP request and not as a socket event, so it is found
            // here while takeEmitted() stays empty.
            EXPECT_EQ(transport_->pending().empty(), !asks);
            // The questions' own answers are the business of other tests.
            transport_->requests.clear();
            CommonProgress::stop();
            expectNothingChanged();
            if (HasFailure()) return;
        }
    }
}

TEST_F(UnsoundMessagesTest, EndlessListsAndTextsAreCut) {
    auto& table = nice<MockTable>();
    // The shoe's 100,000 results must be down to kShoeSize when they reach the table.
    EXPECT_CALL(table, updateResultToScoreBoardSelf(SizeIs(kShoeSize)));
    receive("scorecardhistory", with(kShoe, "5b", std::string(100'000, '4')));

    std::string users = "[";
    for (int i = 0; i < 2000; ++i) {
        // The format fills an empty text with x up to 999 characters. Each seat ends in a comma,
        // because the list is put in front of the seats that the message already has.
        users += fmt::format(R"({{"u":"{}","n":"{:x>999}","t":"","b":0,"tr":0}},)", i, "");
    }
    receive("joinroom", with(kJoinRoom, "[", users));
    receive("joinstat", kEnters);
    // Of more than 2000 seats 500 are kept, and the joinstat after them adds none. The assertion
    // ends the test on a wrong size, so front() is not called on an empty list.
    ASSERT_THAT(game().getDataUsers(), SizeIs(500));
    EXPECT_THAT(game().getDataUsers().front().nickname, SizeIs(64));
}

}  // namespace
}  // namespace baccarat::test
