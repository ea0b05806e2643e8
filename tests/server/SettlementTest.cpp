/*
 * Checks that a settlement reaches the accounts whole or leaves no mark on them. A real host runs
 * on a database file with several socket clients, while a trigger added through a second
 * connection aborts one write midway through the settlement. Purses read before and after show
 * whether the earlier writes were undone. Then the trigger is dropped and the same players go
 * again, which shows that the trigger caused the failure and that the host outlived it.
 */
#include <algorithm>
#include <iterator>

#include <fmt/core.h>

#include "model/Channels.h"
#include "server/accounts/Database.h"
#include "tests/server/WireClients.h"
#include "tests/support/TempDir.h"

namespace baccarat::server {
namespace {

/// A second connection to the accounts that makes one chosen write fail, with `trigger`, named
/// `injected`.
std::unique_ptr<Database> injectFailure(const std::filesystem::path& database, Database::Sql trigger) {
    std::string error;
    auto injector = Database::open(database, "", error);
    EXPECT_NE(injector, nullptr) << error;
    // ASSERT macros work only in functions that return void, so a failed open is handed on as null
    // for the caller to assert.
    if (!injector) return nullptr;
    injector->query(trigger, {});
    // Without this, a trigger that was not made would show only as an unexpected payout later.
    EXPECT_EQ(injector->query("SELECT name FROM sqlite_master WHERE name = 'injected'", {}).size(), 1);
    return injector;
}

TEST_F(Sockets, ARoundIsSettledWholeOrNotAtAll) {
    const test::TempDir folder;
    const auto database = folder.path() / kDatabaseFileName;
    ASSERT_NO_FATAL_FAILURE(startHost(database));
    std::vector<std::unique_ptr<WireClient>> players(6);
    for (std::size_t i = 0; i < players.size(); ++i) {
        players[i] = std::make_unique<WireClient>(host_->port(), fmt::format("p{}", i));
    }

    // The fourth player's purse cannot be written, half way through the table.
    const auto injector =
        injectFailure(database,
                      "CREATE TRIGGER injected BEFORE UPDATE ON accounts WHEN OLD.user_id = 'p3' "
                      "BEGIN SELECT RAISE(ABORT, 'injected failure'); END");
    ASSERT_NE(injector, nullptr);

    for (const bool failing : {true, false}) {
        SCOPED_TRACE(failing ? "failing" : "stored");
        // Each bets on the winner, which cannot be told from a stake given back.
        const std::string winner = winnerOf(runToOpenBetting(*players[0]));
        std::vector<Amount> before;
        for (std::size_t i = 0; i < players.size(); ++i) {
            players[i]->emit("userbalance", R"("x":0)");
            before.push_back(static_cast<Amount>(players[i]->waitFor("userbalance")["balance"].number()));
            players[i]->emit("betting", fmt::format(R"("btype":"{}","ba":1000)", winner));
            // The bet must have been taken before the clock is moved, or the round could close
            // without it.
            players[i]->waitFor("betting", fmt::format(R"("p{}")", i));
        }
        seconds_ += 20;
        for (std::size_t i = 0; i < players.size(); ++i) {
            const std::string userId = fmt::format("p{}", i);
            const Json end = players[i]->waitFor("endbetting");
            const auto paid = end["users"].find("userid", userId).value()["pa"].number();
            // A failed settlement gives all six their 1000 back, also those written ahead of p3; a
            // stored one pays a win, which is another sum.
            EXPECT_EQ(paid == 1000, failing) << userId << " was paid " << paid;
            host_->withServer([&](GameServer& server) {
                // From 50000 with the stake paid back, this is 50000 - 1000 + 1000 = 50000, the
                // purse as it was.
                EXPECT_EQ(server.purseOf(userId).value().chips, before[i] - 1000 + paid) << userId;
            });
        }
        if (failing) injector->query("DROP TRIGGER injected", {});
    }
}

TEST_F(Sockets, ATournamentIsSettledWholeOrNotAtAll) {
    const test::TempDir folder;
    const auto database = folder.path() / kDatabaseFileName;
    ASSERT_NO_FATAL_FAILURE(startHost(database));
    constexpr char kFirstChannelsRoom[] = "r10101";
    std::vector<std::unique_ptr<WireClient>> players(3);
    for (std::size_t i = 0; i < players.size(); ++i) {
        players[i] =
            std::make_unique<WireClient>(host_->port(), fmt::format("p{}", i), kHome, kFirstChannelsRoom);
    }

    // The last person's result cannot be written, after the others' purses and results.
    const auto injector = injectFailure(database,
                                        "CREATE TRIGGER injected BEFORE INSERT ON results "
                                        "WHEN (SELECT count(*) FROM results) = 2 "
                                        "BEGIN SELECT RAISE(ABORT, 'injected failure'); END");
    ASSERT_NE(injector, nullptr);
    // The second connection sees only what the host has committed, so an empty result means that
    // no row was kept.
    const auto prizeOf = [&](const std::string& userId) {
        return injector->query(
            "SELECT prize FROM results JOIN accounts ON accounts.id = account WHERE user_id = ?", {userId});
    };

    for (const bool failing : {true, false}) {
        SCOPED_TRACE(failing ? "failing" : "stored");
        std::vector<Purse> before;
        host_->withServer([&](GameServer& server) {
            for (std::size_t i = 0; i < players.size(); ++i) {
                before.push_back(server.purseOf(fmt::format("p{}", i)).value());
            }
        });
        // From the wait to the reset that follows the end, some 260 s.
        std::vector<std::vector<std::string>> heard(players.size());
        // At most 200 steps of 2 s, 400 s in all, so a reset that never comes cannot hang the
        // test. Watching the last player is enough, as the others' events are collected earlier in
        // the same step.
        for (int step = 0; step < 200 && std::ranges::count(heard.back(), "resettournament") == 0; ++step) {
            seconds_ += 2;
            host_->withServer([](GameServer& server) { server.advance(); });
            for (std::size_t i = 0; i < players.size(); ++i) {
                std::ranges::copy(players[i]->eventsUntilAlive(), std::back_inserter(heard[i]));
            }
        }
        for (std::size_t i = 0; i < players.size(); ++i) {
            const std::string userId = fmt::format("p{}", i);
            // Heard in both passes, so a missing end comes from the failed settlement and not from
            // a tournament that never ran.
            ASSERT_EQ(std::ranges::count(heard[i], "starttournament"), 1) << userId;
            EXPECT_EQ(std::ranges::count(heard[i], "endtournament"), failing ? 0 : 1) << userId;
            const auto prize = prizeOf(userId);
            // Two rows were inserted before the abort, and they must be gone too. The assertion
            // also guards the index into the row below.
            ASSERT_EQ(prize.size(), failing ? 0 : 1) << userId;
            // A stored result changes the purse by prize minus buy-in, so a prize of 0 with a
            // buy-in of 1000 gives -1000. A failed one must return the buy-in.
            const Amount won = failing ? 0 : prize[0][0].number - kChannelBuyIns[1];
            host_->withServer([&](GameServer& server) {
                const Purse after = server.purseOf(userId).value();
                EXPECT_EQ(after.chips, before[i].chips + won) << userId;
                EXPECT_EQ(after.missionPoints > before[i].missionPoints, !failing) << userId;
            });
        }
        if (failing) injector->query("DROP TRIGGER injected", {});
    }
}

}  // namespace
}  // namespace baccarat::server
