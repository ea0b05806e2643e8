// A fixture for the server link: sound sample messages, and ways to vary them.
#pragma once

#include <string>
#include <string_view>
#include <tuple>

#include "tests/support/GameTest.h"
#include "tests/support/MockViews.h"

namespace baccarat::test {

// The last log-in, 5000000000, does not fit into 32 bits, so a narrower field on the way would
// show up. The same goes for the date in `kHistory`.
inline constexpr char kLogIn[] =
    R"({"result":"ok","userid":"other","nickname":"[VIP]Ann","thumbid":"thumb002",
    "balance":5000,"trophy":7,"item_times2":1,"item_return75":2,"remaintime_freebox":60,
    "remaintime_missionbox":120,"lastlogin":5000000000,"code":"C1","lastversion":"1.0","port":3002})";

inline constexpr char kUserInfo[] =
    R"({"userid":"me","nickname":"[VIP] \"A]\\","balance":1,"thumbid":"thumb003",
    "code":"C2","trophy":2,"gold":3,"mp":4,"maxtrophy":5,"master":6,"lastmaster":7,"firstcount":8,
    "secondcount":9,"thirdcount":10,"item_times2":11,"item_return75":12})";

inline constexpr char kInbox[] =
    R"({"result":"ok","notices":[{"noticeid":4,"URL":"u","enddate":"e","title":"t",
    "detail":"d","title_zh":"t1","detail_zh":"d1","title_zht":"t2","detail_zht":"d2","title_ja":"t3",
    "detail_ja":"d3"}],"presents":[{"presentid":5,"type":1,"amount":30,"title":"t","detail":"d",
    "senderid":"s","date":"today"}]})";

inline constexpr char kReward[] = R"({"result":"ok","type":"3","rewards":[{"rewardtype":2,"amount":6}]})";

inline constexpr char kLeaderBoard[] = R"({"result":"ok","remaintime":900,"myrank":12,"type":"1",
    "users":[{"userid":"bo","nickname":"Bo","thumbid":"thumb004","trophy":70,"balance":80}]})";

inline constexpr char kHistory[] =
    R"({"result":"ok","history":[{"channel":"3","rank":2,"pa":500,"trophy":-4,"date":5000000001}]})";

// Users have short keys here (`u`, `n`, `t`, `b`, `tr`), unlike the full names in `kEnters`.
inline constexpr char kJoinRoom[] =
    R"({"isPlaying":0,"roomid":"c3r_07","users":[{"u":"bo","n":"Bo","t":"thumb004","b":80,"tr":70}]})";

inline constexpr char kEnters[] =
    R"({"userid":"cy","nickname":"Cy","stat":1,"balance":9,"thumbid":"thumb005","trophy":3})";

// The cards stand at the top level here, but inside a `cards` array in the next two samples. Cards
// and results must agree in the three, because tests compare each with `kCards` and `kResult`.
inline constexpr char kStartGame[] = R"({"results":[{"p":0,"b":1,"t":0,"pp":1,"bp":0}],"p1":"101","p2":"201",
    "p3":"0","b1":"4","b2":"305","b3":"0","round":3,"cardindex":10})";

inline constexpr char kEndBetting[] = R"({"results":[{"p":0,"b":1,"t":0,"pp":1,"bp":0}],"cards":[{"p1":"101",
    "p2":"201","p3":"0","b1":"4","b2":"305","b3":"0"}],"users":[{"userid":"bo","pa":195}]})";

inline constexpr char kCurrentGame[] = R"({"gamestat":0,"isPlaying":1,"tmentid":"T1","tt":1000,"ct":1020,
    "users":[{"id":"me","t":"thumb001","n":"Ann","b":700,"s":0}],"round":2,"prize":2888,
    "cards":[{"p1":"101","p2":"201","p3":"0","b1":"4","b2":"305","b3":"0","cardindex":10}],
    "results":[{"p":0,"b":1,"t":0,"pp":1,"bp":0}]})";

/// The hand of the three samples above.
inline constexpr HandCards kCards{.player = {101, 201, 0}, .banker = {4, 305, 0}};
// Matches the `results` entry of the samples: b and pp are 1, the other flags 0.
inline constexpr DataResult kResult{.bankerWin = true, .playerPair = true};

inline constexpr char kBet[] = R"({"result":"ok","userid":"bo","btype":"pp","ba":500})";
inline constexpr char kCurrentBets[] = R"({"users":[{"userid":"me","bets":[{"btype":"b","ba":300}]}]})";
inline constexpr char kShoe[] = R"({"roomid":"c3r_07","results":"5b"})";
inline constexpr char kResetDeck[] = R"({"roomid":"c1r_01","results":"5b","cardindex":11})";
inline constexpr char kChat[] = R"({"emochatid":"text_002","userid":"bo","type":1})";
inline constexpr char kGift[] = R"({"giftid":"g","sender":"me","receiver":"all"})";
inline constexpr char kStartTournament[] = R"({"roomid":"c3r_07","tmentid":"T9","prize":58888})";

inline constexpr char kUseItem[] =
    R"({"result":"ok","roomid":"c3r_07","userid":"bo","itemid":"item_times2","stat":"1"})";

inline constexpr char kBalance[] =
    R"({"balance":-1,"gold":2,"mp":3,"item_times2":4,"item_return75":5,"trophy":6})";

inline constexpr char kEndTournament[] =
    R"({"roomid":"c3r_07","users":[{"userid":"bo","rank":1,"dbal":2,"dtrop":3,"mp":4,"pa":5}]})";

inline constexpr char kRoomList[] = R"({"rooms":[{"roomid":"c3r_07","count":4,"round":5,"cardindex":6}]})";

/// `text` with its first `from` replaced.
inline std::string with(std::string text, std::string_view from, std::string_view to) {
    // Only the first match changes, so `from` has to be long enough to hit the right place: "07"
    // turns c3r_07 into c3r_08 in `kShoe`.
    const auto place = text.find(from);
    EXPECT_NE(place, std::string::npos) << from;
    // A missing `from` has already failed the test; returning the text unchanged keeps `replace`
    // from throwing on a position of `npos`.
    return place == std::string::npos ? text : text.replace(place, from.size(), to);
}

inline auto fieldsOf(const DataUser& user) {
    // The tuple holds copies, so it may outlive the user. A field of `DataUser` that is not listed
    // here is not compared by `isUser`, so new fields belong in this list too.
    return std::tuple(user.userId, user.nickname, user.balance, user.thumbnailId, user.userCode, user.trophy,
                      user.gold, user.doubleItems, user.insuranceItems, user.missionPoints, user.maxTrophy,
                      user.master, user.lastMaster, user.firstCount, user.secondCount, user.thirdCount,
                      user.boughtIn);
}

inline testing::Matcher<const DataUser&> isUser(const DataUser& user) {
    // The expected fields are copied at once, which allows a temporary as the argument. Fields the
    // caller leaves out take part with their defaults: a user expected without `gold` must have
    // the default amount.
    return testing::ResultOf(fieldsOf, fieldsOf(user));
}

/// Connected, and in the tournament room of the samples.
class LinkTest : public GameTest {
protected:
    LinkTest() {
        connect();
        // Room events are compared with this id, so it has to be the one in the samples. No join
        // message has been received, hence the type and the buy-in are set by hand as well.
        game().setRoomIdCurrent("c3r_07");
        game().setGameTypeCurrent(GameType::Tournament);
        game().setBuyInCurrent(1000);
    }

    /// A new scene that fails the test on any call that was not expected.
    template <class View>
    View& strict() {
        // The scene is on screen before the caller can add expectations, so showing it must not
        // call a mocked method.
        return *show(make<testing::StrictMock<View>>());
    }

    template <class View>
    View& nice() {
        // Calls without an expectation pass silently; those with one are checked as usual.
        return *show(make<testing::NiceMock<View>>());
    }

    /// Whether the game moves to a `Next` scene within `seconds`.
    template <class Next>
    bool goesTo(float seconds = 0) {
        // The step runs even for 0 seconds, before the scene is looked up.
        step(seconds);
        return runningScene<Next>() != nullptr;
    }

    bool logsInAgain() { return goesTo<StandInLogin>(2.1f); }
    bool askedForBalance() {
        // Takes the emitted messages away and compares the complete list. It is true for exactly
        // one balance request and nothing else, so earlier messages must be taken first, and a
        // second call needs a new request.
        return takeEmitted() == std::vector<std::string>{R"(userbalance {"userid":"me"})"};
    }
};

}  // namespace baccarat::test
