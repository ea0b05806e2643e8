#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <fmt/core.h>

#include "model/Channels.h"
#include "model/Protocol.h"
#include "server/Allowance.h"
#include "tests/server/Harness.h"

namespace baccarat::server {
namespace {

constexpr std::array kFourAreas{"p", "t", "pp", "bp"};

/// A stake on every other tap and its clearing on the next, so that the purse and the table's limits hold.
Amount stakeOfTap(int tap) {
    return tap % 2 == 0 ? 1000 : -1000;
}

class Paces : public ServerTest {
protected:
    /// Sends an event of the client's table without waiting for an answer.
    static void say(Client& client, std::string_view event, std::string_view members) {
        client.emit(event, fmt::format(R"({{"roomid":"{}","userid":"{}",{}}})", client.roomId, client.userId,
                                       members));
    }

    /// The first answer of the same name, if there is one.
    static std::optional<Json> answerTo(Client& client, std::string_view event, std::string_view members) {
        const std::size_t before = client.heard.size();
        say(client, event, members);
        for (std::size_t place = before; place < client.heard.size(); ++place) {
            if (client.heard[place].event == event) return client.heard[place].json();
        }
        return std::nullopt;
    }

    static bool isTaken(Client& client, std::string_view area, Amount stake) {
        const auto answer = answerTo(client, "betting", fmt::format(R"("btype":"{}","ba":{})", area, stake));
        return answer && answer->isOk();
    }

    /// Of what the listener heard, the events of people other than itself.
    static int heardFromOthers(const Client& listener, std::string_view event) {
        int count = 0;
        for (const Heard& heard : listener.heard) {
            if (heard.event != event) continue;
            const std::string userId = heard.json()["userid"].text();
            count += userId != listener.userId && !userId.starts_with("#-");
        }
        return count;
    }
};

TEST_F(Paces, HonestPlayersAreAnsweredAndAFloodReachesTheTableAtAHumanPace) {
    /// Of the player's own events: a flood's are not counted.
    struct Answers {
        int sent = 0;
        int taken = 0;
    };
    struct Case {
        std::string_view name;
        std::function<Answers()> play;
        std::map<std::string_view, int> mostHeard;  ///< By the others at the table, of each event.
    };
    // Ten taps a second for the whole betting time, each a bet on `areas` areas.
    const auto thumb = [this](std::size_t areas) {
        return [this, areas] {
            Client player(*this, "player");
            player.join(kClassicChannel, kLowRoller);
            Answers answers;
            for (int tap = 0; tap < 190; ++tap, pass(100ms)) {
                for (std::size_t area = 0; area < areas; ++area, ++answers.sent) {
                    answers.taken += isTaken(player, kFourAreas.at(area), stakeOfTap(tap));
                }
            }
            return answers;
        };
    };
    const Case cases[] = {
        {"a thumb on the chips", thumb(1), {}},
        {"a thumb on rebet with four areas", thumb(kFourAreas.size()), {}},
        {"a network that drops and comes back",
         [this] {
             // Each earlier connection has died unnoticed.
             std::vector<std::unique_ptr<Client>> comebacks;
             Answers answers;
             for (int join = 0; join < 6; ++join, ++answers.sent, pass(300ms)) {
                 comebacks.push_back(std::make_unique<Client>(*this, "player"));
                 comebacks.back()->roomId = kLowRoller;
                 const auto answer = answerTo(*comebacks.back(), "joinroom", R"("channel":"0")");
                 answers.taken += answer && (*answer)["isPlaying"].number() != wire::kJoinRefused;
             }
             return answers;
         },
         {}},
        {"a flood that reconnects",
         [this] {
             // 300 connections in 8 s, each closed before the next opens.
             for (int connection = 0; connection < 300; ++connection, pass(27ms)) {
                 Client flooder(*this, "flooder");
                 flooder.roomId = kLowRoller;
                 say(flooder, "joinroom", R"("channel":"0")");
                 for (int chat = 0; chat < 3; ++chat) {
                     say(flooder, "sendemochat", R"("type":0,"emochatid":"emoticon_001")");
                 }
                 for (int tap = 0; tap < 30; ++tap) isTaken(flooder, "p", stakeOfTap(tap));
             }
             return Answers{};
         },
         // A burst and then the pace, over 8.1 s.
         {{"sendemochat", 3 + 9}, {"betting", 100 + 50 * 9}}},
    };

    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        start();
        Client listener(*this, "listener");
        listener.join(kClassicChannel, kLowRoller);
        listener.waitFor("startgame");
        listener.heard.clear();

        const Answers answers = test.play();
        EXPECT_EQ(answers.taken, answers.sent);
        for (const auto& [event, most] : test.mostHeard) {
            EXPECT_LE(heardFromOthers(listener, event), most) << event;
        }
    }
}

TEST_F(Paces, ABetPastThePaceIsRefusedAloud) {
    Client player(*this, "player");
    player.join(kClassicChannel, kLowRoller);
    player.waitFor("startgame");
    // The burst of bets and items, all at one moment.
    constexpr int kBurst = 100;
    for (int tap = 0; tap < kBurst; ++tap) ASSERT_TRUE(player.bet("p", stakeOfTap(tap))) << tap;
    // One over is answered with a refusal, not silence: `ask` fails the test when no answer comes.
    EXPECT_FALSE(player.ask("betting", R"("btype":"p","ba":1000)").isOk());
    pass(20ms);
    EXPECT_TRUE(player.bet("p", 1000));
}

TEST_F(Paces, RefusedEventsDoNotCount) {
    Client player(*this, "player");
    player.join(kClassicChannel, kLowRoller);
    player.waitFor("startgame");
    // Below the table's smallest stake, far more than a burst.
    for (int refused = 0; refused < 300; ++refused) ASSERT_FALSE(player.bet("p", 10));
    EXPECT_TRUE(player.bet("p", 1000));
}

class Renames : public ServerTest {
protected:
    /// Whether the rename was accepted, and what the player is called after it.
    std::pair<bool, std::string> rename(const std::string& userId, const std::string& name,
                                        std::string_view from = "10.0.0.1") {
        const HttpAnswer answer =
            server_->get(fmt::format("/modifynickname?userid={}&nickname={}", userId, name), from);
        return {Json(answer.body).isOk(), get("/userInfo?userid=" + userId)["nickname"].text()};
    }

    void logIn(const std::string& userId) { get("/login?version=1.0.0&userid=" + userId); }
};

TEST_F(Renames, APlayerWhoTriesSomeNamesAndRenamesNowAndThenIsNeverRefused) {
    logIn("ann");
    // Six tries in a row, then one every ten seconds for ten minutes.
    for (int tries = 0; tries < 6; ++tries) {
        EXPECT_EQ(rename("ann", fmt::format("Ann{}", tries)), std::pair(true, fmt::format("Ann{}", tries)));
    }
    for (int later = 0; later < 60; ++later) {
        pass(10s);
        ASSERT_TRUE(rename("ann", fmt::format("Annie{}", later)).first) << later;
    }
}

TEST_F(Renames, BeyondThePaceARenameIsRefusedBeforeItIsJudgedOrWritten) {
    logIn("ann");
    // From one address and from many alike: a player's pace holds whatever the address.
    for (int tries = 0; tries < 6; ++tries) {
        ASSERT_TRUE(rename("ann", fmt::format("Ann{}", tries), fmt::format("10.0.1.{}", tries)).first);
    }
    EXPECT_EQ(rename("ann", "Anna", "10.0.2.1"), std::pair(false, std::string("Ann5")));
    // Refused, a name that would be refused anyway spends nothing more.
    EXPECT_FALSE(rename("ann", "TheDealer").first);
    pass(6s);
    EXPECT_EQ(rename("ann", "Anna"), std::pair(true, std::string("Anna")));
    EXPECT_FALSE(rename("ann", "Annabel").first);
}

TEST_F(Renames, ARefusalForThePaceSaysSoAndOneForTheNameDoesNot) {
    const auto answer = [this](const std::string& userId, const std::string& name, std::string_view from) {
        return server_->get(fmt::format("/modifynickname?userid={}&nickname={}", userId, name), from).body;
    };
    const auto isPaced = [](const std::string& body) {
        return !Json(body).isOk() && Json(body)["why"].number() == wire::kTooManyRenames;
    };
    logIn("ann");
    const std::string bad = answer("ann", "TheDealer", "10.0.0.1");
    EXPECT_FALSE(Json(bad).isOk());
    EXPECT_EQ(bad.find("why"), std::string::npos) << bad;
    for (int tries = 1; tries < 6; ++tries) ASSERT_TRUE(rename("ann", fmt::format("Ann{}", tries)).first);
    EXPECT_TRUE(isPaced(answer("ann", "Anna", "10.0.0.1")));
    EXPECT_TRUE(isPaced(answer("ann", "TheDealer", "10.0.0.2"))) << "paced before it is judged";

    // An address's pace, for all its players, says so too.
    for (int player = 0; player < 30; ++player) {
        logIn(fmt::format("p{}", player));
        ASSERT_TRUE(rename(fmt::format("p{}", player), "Newcomer", "10.0.0.3").first) << player;
    }
    logIn("bob");
    EXPECT_TRUE(isPaced(answer("bob", "Bob", "10.0.0.3")));
}

TEST_F(Renames, AnAddressHasAPaceOfItsOwnForAllItsPlayers) {
    constexpr int kBurst = 30;
    for (int player = 0; player <= kBurst + 1; ++player) logIn(fmt::format("p{}", player));
    for (int player = 0; player < kBurst; ++player) {
        ASSERT_TRUE(rename(fmt::format("p{}", player), "Newcomer").first) << player;
    }
    // Another player behind the same address waits; from elsewhere, and inside the game, renames go on.
    EXPECT_EQ(rename(fmt::format("p{}", kBurst), "Newcomer").second.substr(0, 5), "Guest");
    EXPECT_FALSE(rename(fmt::format("p{}", kBurst), "Newcomer").first);
    EXPECT_TRUE(rename(fmt::format("p{}", kBurst), "Newcomer", "10.0.0.2").first);
    EXPECT_TRUE(rename(fmt::format("p{}", kBurst + 1), "Newcomer", "").first);
    pass(1s);
    EXPECT_TRUE(rename(fmt::format("p{}", kBurst + 1), "Other").first);
}

TEST(Allowances, ForgetOnlyThoseThatHaveFilledAgain) {
    constexpr int kOthers = 300;
    Allowances<std::string> allowances(1, 1s);
    const Duration now{};
    Allowance& spent = allowances.of("spent", now);
    ASSERT_TRUE(spent.hasOne(now));
    spent.spendOne();
    // Enough others that are as good as new for the clean-up to run more than once.
    for (int other = 0; other < kOthers; ++other) allowances.of(fmt::format("a{}", other), now);
    EXPECT_LE(allowances.size(), kOthers / 2);
    EXPECT_FALSE(allowances.of("spent", now).hasOne(now));
    EXPECT_TRUE(allowances.of("spent", now + 1s).hasOne(now + 1s));
}

/// What a login from the address answers.
Json logInFrom(GameServer& server, const std::string& userId, std::string_view from) {
    return Json(server.get("/login?version=1.0.0&userid=" + userId, from).body);
}

TEST_F(ServerTest, AnAddressOpensNewAccountsAtAPaceOfItsOwn) {
    // A café whose players each make an account at once.
    constexpr int kCafe = 60;
    for (int player = 0; player < kCafe; ++player) {
        ASSERT_TRUE(logInFrom(*server_, fmt::format("p{}", player), "10.0.0.1").isOk()) << player;
    }
    const Json refused = logInFrom(*server_, "late", "10.0.0.1");
    EXPECT_FALSE(refused.isOk());
    EXPECT_EQ(refused["why"].number(), wire::kOutOfService);
    // Those who have an account still log in, and newcomers elsewhere and within one game get one.
    EXPECT_TRUE(logInFrom(*server_, "p0", "10.0.0.1").isOk());
    EXPECT_TRUE(logInFrom(*server_, "other", "10.0.0.2").isOk());
    EXPECT_TRUE(logInFrom(*server_, "home", kWithinOneGame).isOk());
    // A refused login made nothing, and the pace gives one more in a while.
    EXPECT_FALSE(logInFrom(*server_, "late", "10.0.0.1").isOk());
    pass(10s);
    EXPECT_TRUE(logInFrom(*server_, "late", "10.0.0.1").isOk());
    EXPECT_FALSE(logInFrom(*server_, "later", "10.0.0.1").isOk());
}

}  // namespace
}  // namespace baccarat::server
