/*
 * Plays the game at random while its server's messages are altered, repeated and sent out of
 * order, then checks that it recovers and stays within bounds. An honest session first passes
 * through `tamper`, which stores samples of events and answers. Hostile visits then draw on those
 * samples, and `sent_` tallies by kind what was used, which decides when the test ends. Every
 * visit opens with `recover`, which switches the hostility off and demands a working login, lobby
 * and balance.
 */
#include <map>

#include <fmt/ranges.h>

#include "core/AndroidHelper.h"
#include "core/GameManager.h"
#include "core/Views.h"
#include "model/Channels.h"
#include "model/Products.h"
#include "model/Protocol.h"
#include "net/NetworkManager.h"
#include "tests/stress/Monkey.h"
#include "tests/stress/Mutator.h"
#include "tests/stress/Stress.h"

namespace baccarat::test {
namespace {

constexpr std::size_t kSamplesPerEvent = 12;
// With 60 turns to a visit, this draws once in each, at turn 40.
constexpr int kTurnsPerFrameDrawn = 40;
constexpr int kTurnsPerVisit = 60;

// Far beyond any real screen, and far below what would exhaust a phone.
constexpr int kMostNodes = 20'000;
constexpr std::size_t kMostTextureBytes = 256 << 20;

// `hasSentAllKinds` compares the sum of these two with the number of kinds in `sent_` for
// equality, so a new event or endpoint in play has to be counted here.
constexpr int kEventKinds = 25;
constexpr int kAnswerKinds = 14;  ///< With the Socket.IO handshake.

/// What the local server sends seldom or never.
const std::map<std::string, std::vector<std::string>> kRareEvents{
    {event::kNotice, {R"({"contents":"Closing soon"})"}},
    {event::kPing, {"{}"}},
    {event::kLog, {R"({"text":"hello"})"}},
    {event::kRequestExit, {"{}"}},
    {event::kSlot, {R"({"result":"ok"})"}},
    {event::kGift, {R"({"giftid":"rose","sender":"#-1","receiver":"all"})"}},
    {event::kResetDeck, {R"({"roomid":"ROOM","results":"04815a2b","cardindex":40})"}},
    {event::kUseItem,
     {R"({"result":"ok","roomid":"ROOM","userid":"#-1","itemid":"item_times2","stat":"0"})"}},
    {event::kChat, {R"({"userid":"#-1","type":1,"emochatid":"text_001"})"}},
};

/// Frames about the connection itself.
constexpr std::array kOddFrames{"",
                                "0",
                                "2",
                                "3probe",
                                "4",
                                "40",
                                "42",
                                "42[]",
                                "42[1,2]",
                                "44\"error\"",
                                "42/room,[\"ping\"]",
                                "42[\"connect\"]",
                                "451-[\"ping\",{}]"};

/// Asks for something, whatever screen shows.
const std::vector<std::function<void()>> kRequests{
    [] { network().requestAcceptPresent({.amount = 1, .presentId = 1}); },
    [] { game().showUserInfoPopup(game().getDataUserSelf().userId, true); },
    [] { AndroidHelper::purchase("gold_499"); },
    [] { network().requestBuyChip("chip_10k"); },
    [] { network().requestBuyItem(std::string(kDoubleItemId)); },
    [] { network().requestRewardBoxOpen(RequestRewardType::FreeBox); },
    [] { network().requestSendAdvertisingId("token"); },
    [] { network().requestModifyNickname("Eve"); },
    [] { network().requestModifyThumbnail("thumb002"); },
    [] { network().requestLeaderBoard(LeaderBoardType::CurrentSeason); },
    [] { network().requestTournamentHistory(game().getDataUserSelf().userId); },
    [] { network().emitCurrentGameInfo(); },
    [] {
        // A table is left alone, since going to the login would end the visit to it.
        if (!runningScene<TableView>()) game().goToLogInScene();
    },
};

std::string frameOf(const std::string& event, const std::string& argument) {
    return fmt::format(R"(42["{}",{}])", event, argument);
}

class HostileServer : public Stress {
protected:
    void restart() {
        // The hostile server names images that do not exist, which the journey's own ending would report.
        driver_.reset();
        launch({.seed = seed()});
        // The tamperer goes with the old driver's network, so each launch needs it again. Samples,
        // tallies and dice belong to the fixture and survive the restart.
        driver_->network().setTamperer(std::bind_front(&HostileServer::tamper, this));
    }

    void TearDown() override { driver_.reset(); }

    /// Lets the real server show how a tournament and every answer look.
    void recordHonestPlay() {
        reachLobby();
        sitDownIn(1);
        // Waits for the tournament to reset so that its events are among the samples before any
        // forging starts.
        ASSERT_TRUE(stepUntil([&] { return events_.contains(event::kResetTournament); }, 300));
        for (const auto& request : kRequests) {
            request();
            // Gives each answer time to arrive and be remembered before the next request.
            driver_->step(0.2f);
        }
    }

    void tamper(const std::string& url, std::string& text) {
        // An empty URL marks a socket frame; otherwise `text` is the answer to an HTTP request.
        if (!url.empty()) return tamperWithAnswer(url, text);
        // Comes before all parsing, so a forged frame is neither learned as genuine nor spoiled
        // and tallied a second time.
        if (text.ends_with(kForged)) return text.pop_back();
        const auto comma = text.find("\",");
        if (!text.starts_with("42[\"") || comma == std::string::npos) return;

        const std::string event = text.substr(4, comma - 4);
        // In `42["ping",{}]`, 13 characters long, `comma` is 8: the name is the 4 characters from
        // 4, and the argument the 2 from 10, without the closing bracket.
        const std::string argument = text.substr(comma + 2, text.size() - comma - 3);
        remember(events_[event], argument);
        if (hostile_ && dice_.chance(30)) text = frameOf(event, spoil(event, argument));
    }

    void tamperWithAnswer(const std::string& url, std::string& text) {
        const std::string path = url.substr(0, url.find('?'));
        // The search starts past the `//`, so the first slash after the host begins the endpoint,
        // such as `/login`.
        const std::string endpoint = path.substr(path.find('/', path.find("//") + 2));
        // Refusals are not kept, so what is replayed later grew out of answers that succeeded.
        if (text.find("\"error\"") == std::string::npos) remember(answers_[endpoint], text);
        // An endpoint that has so far given nothing but errors has no sample to draw from, and its
        // answer passes unchanged.
        if (!hostile_ || dice_.chance(40) || !answers_.contains(endpoint)) return;
        // A box opens once an hour, but a remembered answer opens it again.
        text = spoil(endpoint, dice_.pick(dice_.chance(5) ? anyOf(answers_).second : answers_[endpoint]));
    }

    /// An event out of its order, and in whatever scene runs.
    void forgeEvent() {
        // Picks among kinds, not among messages seen, so a rare event comes up as often as a
        // frequent one.
        const auto& [event, samples] = anyOf(events_);
        // Now and then the argument belongs to another event, which gives well-formed JSON of the
        // wrong shape.
        std::string argument = dice_.pick(dice_.chance(3) ? anyOf(events_).second : samples);
        // The samples in `kRareEvents` are written before any room is known, so they carry this
        // placeholder.
        if (const auto room = argument.find("ROOM"); room != std::string::npos) {
            argument.replace(room, 4, game().getRoomIdCurrent().substr(0, 16));
        }
        if (dice_.chance(25)) {
            // An argument sent unspoiled is tallied here, because `spoil` does it for the others.
            ++sent_[event];
        } else {
            argument = spoil(event, argument);
        }
        driver_->network().inject((dice_.chance(1) ? dice_.pick(kOddFrames) : frameOf(event, argument)) +
                                  kForged);
    }

    std::string spoil(const std::string& kind, const std::string& json) {
        ++sent_[kind];
        return mutator_.mutate(json);
    }

    int sentCount() const {
        int count = 0;
        for (const auto& [kind, times] : sent_) count += times;
        return count;
    }

    bool hasSentAllKinds() const { return std::ssize(sent_) == kEventKinds + kAnswerKinds; }

    void takeTurn() {
        // Up to six events go in without a step between them.
        for (int burst = dice_.between(0, 6); burst > 0; --burst) forgeEvent();
        if (dice_.chance(30)) dice_.pick(kRequests)();
        monkey_.act(*driver_);
        driver_->takeEffects();
        // The monkey may quit the game; the new one starts under the same hostility.
        if (driver_->hasQuit()) restart();
    }

    /// Once the server is honest again, a new login must put everything right.
    void recover() {
        // Must come before the cut, or the answers to the new login could be spoiled too.
        hostile_ = false;
        driver_->step(0.1f);
        // A refused login and a forced update end at the splash, as they should.
        if (driver_->sceneName() == "LoginScene") game().goToLogInScene();
        driver_->network().cut();
        driver_->step(5);
        ASSERT_TRUE(stepUntil([] { return game().getIsSocketConnectComplete(); }, 45)) << describeScreen();
        ASSERT_TRUE(findWayToLobby()) << describeScreen();
        // The purse is changed first, so that the balance compared below has to come from a fresh
        // answer.
        driver_->server().grant(userId(), {.chips = 1000, .gold = 100});
        network().emitBalanceSelf();
        driver_->step(0.1f);
        ASSERT_EQ(game().getDataUserSelf().balance, purse().chips);
    }

    using Samples = std::map<std::string, std::vector<std::string>>;

    /// Marks a frame that is not the real server's, on its way through the tamperer.
    static constexpr char kForged = '!';

    void remember(std::vector<std::string>& samples, const std::string& json) {
        mutator_.learn(json);
        if (samples.size() < kSamplesPerEvent) return samples.push_back(json);
        // Once 12 samples are held, a new one overwrites one of slots 1 to 11. Slot 0 keeps the
        // first, which for a rare event is the one written above.
        samples[dice_.between(1, kSamplesPerEvent - 1)] = json;
    }

    // `samples` must not be empty, as there would be no index to draw.
    const Samples::value_type& anyOf(const Samples& samples) {
        return *std::next(samples.begin(), dice_.between(0, static_cast<int>(samples.size()) - 1));
    }

    // Different seeds keep the three from drawing the same sequence, while one test seed still
    // fixes them all.
    server::Dice dice_{seed()};
    Mutator mutator_{seed() + 1};
    Monkey monkey_{seed() + 2};
    Samples events_ = kRareEvents;
    Samples answers_;
    std::map<std::string, int> sent_;
    bool hostile_ = false;
};

TEST_F(HostileServer, CannotCrashHangOrBloatTheGame) {
    restart();
    ASSERT_NO_FATAL_FAILURE(recordHonestPlay());

    Stats peak;
    const int messages = length(2000);
    // If `messages` is 2000, the test ends there once all 39 kinds have been sent, and otherwise
    // goes on to 10000 before the last check fails. The tally is looked at between visits, so it
    // can overshoot.
    for (int visit = 0; sentCount() < messages * (hasSentAllKinds() ? 1 : 5); ++visit) {
        ASSERT_NO_FATAL_FAILURE(recover()) << "after " << sentCount() << " messages";
        // Visits take turns at channel 0, channel 1 and staying in the lobby.
        if (const int place = visit % 3; place != 2) sitDownIn(place);
        hostile_ = true;
        for (int turn = 1; turn <= kTurnsPerVisit; ++turn) {
            takeTurn();
            if (turn % kTurnsPerFrameDrawn == 0) draw();
            const Stats now = driver_->stats();
            // Measured after every turn, so a surge that is gone by the end of the visit still
            // counts.
            peak.nodes = std::max(peak.nodes, now.nodes);
            peak.textureBytes = std::max(peak.textureBytes, now.textureBytes);
        }
    }
    fmt::print("{} messages, at most {} nodes and {} MB of textures: {}\n", sentCount(), peak.nodes,
               peak.textureBytes >> 20, sent_);
    EXPECT_LT(peak.nodes, kMostNodes);
    EXPECT_LT(peak.textureBytes, kMostTextureBytes);
    EXPECT_TRUE(hasSentAllKinds());
}

}  // namespace
}  // namespace baccarat::test
