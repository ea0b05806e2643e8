/*
 * Plays the server's part at a table: it connects the local player, seats the others and calls the
 * table directly for each step of a round. `sitDown` must come first, since it sets `table_`,
 * which the round and deal helpers use unchecked. A round then runs from `startRound` through taps
 * to `deal` or `dealToPayout`. The other helpers read results back from shown nodes, emitted
 * events and recorded sounds.
 */
#include "tests/table/TableTest.h"

#include <algorithm>
#include <regex>

#include "model/RoomId.h"
#include "model/RoundTiming.h"
#include "panels/RoadBigLayer.h"
#include "table/StakeLabel.h"

namespace baccarat::test {

void TableTest::sitDown(const std::string& roomId, const std::vector<std::string>& others) {
    connect();
    game().setRoomIdCurrent(roomId);
    game().setGameTypeCurrent(roomGameType(roomId));
    game().setChannelCurrent(roomChannel(roomId));
    game().setBuyInCurrent(kChannelBuyIns[roomChannel(roomId)]);
    game().addUser(game().getDataUserSelf());
    for (const std::string& id : others) {
        game().addUser({.userId = id, .nickname = id, .balance = 100'000, .thumbnailId = "thumb002"});
    }
    // Comes last, so that the scene is created with the room, the buy-in and the players already
    // in the game.
    table_ = show(GameScene::create());
}

void TableTest::startTournament(const std::vector<std::string>& others) {
    sitDown(kBronzeId, others);
    game().setGameStatus(GameStatus::Playing);
    // With 4 as the second argument the start follows 7 seconds later, so 11 leaves no reel to
    // wait for.
    table_->startTournament(2888, 11);
    step(3);
    startRound(kPlayerNatural, 1);
}

void TableTest::startRound(const TestHand& hand, int round) {
    game().clearDataPayAmounts();
    table_->resetCards(hand.cards, true);
    table_->reStartGameByNetwork(hand.result, round);
}

void TableTest::deal(const TestHand& hand, const std::vector<DataPayAmount>& payouts, int elapsed) {
    for (const DataPayAmount& pay : payouts) game().payWinAmount(pay.userId, pay.amount);
    table_->resetCards(hand.cards, true);
    table_->endBetting(hand.result, elapsed, true);
}

void TableTest::dealToPayout(const TestHand& hand, const std::vector<DataPayAmount>& payouts) {
    deal(hand, payouts);
    const auto wins = [this] { return timesPlayed("game_win_"); };
    // Sounds of earlier rounds stay in the count, so the wait is for one more than there were
    // after `deal`.
    secondsUntil([&wins, before = wins()] { return wins() > before; });
}

void TableTest::tapAll(std::initializer_list<Vec2> points) {
    for (const Vec2 point : points) tap(point);
}

float TableTest::secondsUntil(const std::function<bool()>& condition) {
    int frames = 0;
    // Tested before each frame: a condition that holds at once gives 0, and 420 frames give 7
    // seconds. It is called again below, so it must bear being asked twice.
    for (; !condition() && frames < 60 * kRoundSeconds; ++frames) step();
    EXPECT_TRUE(condition());
    return static_cast<float>(frames) / 60;
}

UserLayer* TableTest::seatOf(const std::string& userId) {
    for (UserLayer* seat : allShown<UserLayer>()) {
        if (seat->getDataUser().userId == userId) return seat;
    }
    return nullptr;
}

std::vector<Chip*> TableTest::chipsOf(const std::string& userId) {
    auto chips = allShown<Chip>();
    std::erase_if(chips, [&](const Chip* chip) { return chip->getUserId() != userId; });
    return chips;
}

std::vector<std::string> TableTest::stakeLabels() {
    std::vector<std::string> texts;
    forEachNode(*runningScene(), [&](Node& node, int) {
        if (!dynamic_cast<StakeLabel*>(&node)) return;
        // A hidden label still adds an empty text, so each amount keeps its index.
        texts.push_back(node.isShown() ? node.childOfType<Label>()->text() : "");
    });
    return texts;
}

std::string TableTest::animationOf(const std::string& part) {
    const Node* playing = shownImage(part);
    return playing ? playing->content().animation : "";
}

std::vector<std::string> TableTest::roadCounts() {
    std::vector<std::string> counts;
    for (const auto& child : allShown<RoadBigLayer>().front()->children()) {
        const std::string text = child->content().text;
        if (!text.empty() && std::isdigit(text.front())) counts.push_back(text);
    }
    return counts;
}

std::vector<std::string> TableTest::takeSent() {
    // The quote before the number is optional: `"btype":"p","ba":1000` becomes "p 1000".
    static const std::regex kBetOrItem(R"re("(?:btype|itemid)":"(\w+)","(?:ba|stat)":"?(-?\d+))re");
    std::vector<std::string> sent;
    // Events of other kinds are dropped here too.
    for (const std::string& event : takeEmitted()) {
        if (std::smatch match; std::regex_search(event, match, kBetOrItem)) {
            sent.push_back(match.format("$1 $2"));
        }
    }
    return sent;
}

int TableTest::timesPlayed(const std::string& effect) const {
    return static_cast<int>(std::ranges::count_if(
        sounds_, [&](const std::string& path) { return path.starts_with("sound/effect_" + effect); }));
}

}  // namespace baccarat::test
