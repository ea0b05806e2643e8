/*
 * Follows a table from two sides: overhear() notes what the server's frames say, and the expect
 * methods compare that, or what the server itself reports, with the nodes that show. Time is
 * counted from the round that awaitRound() caught, so it has to run before second(), stepTo() and
 * awayUntil() mean anything. Cards and round are known from the frames as they arrive, before the
 * table has shown them.
 */
#include "tests/journeys/TableJourney.h"

#include <algorithm>
#include <regex>

#include "core/GameManager.h"
#include "core/KvUtils.h"
#include "engine/Engine.h"
#include "engine/actions/Scheduler.h"
#include "engine/scene/Stage.h"

namespace baccarat::test {
namespace {

using testing::Contains;
using testing::ElementsAre;

/// The digits of the first member of that name, quoted or bare.
std::string digitsOf(const std::string& json, const std::string& member) {
    std::smatch match;
    // Both "round":"3" and "round":3 give 3. A missing member fails the test and gives an empty
    // string, on which std::stoi throws.
    EXPECT_TRUE(std::regex_search(json, match, std::regex('"' + member + R"re(":"?(\d*))re"))) << member;
    return match[1];
}

/// What shows on a node and below it, images and texts alike.
std::vector<std::string> contentsOf(Node& root) {
    std::vector<std::string> contents;
    forEachNode(root, [&](Node& node, int) {
        if (node.isShown()) {
            contents.push_back(node.content().text.empty() ? node.content().image : node.content().text);
        }
    });
    return contents;
}

}  // namespace

void TableJourney::SetUp() {
    launch();
    // Set before the way to the lobby, so that no frame from there on is missed. The frame is
    // passed on as a copy, and the game receives it unchanged.
    driver_->network().setTamperer([this](const std::string&, std::string& frame) { overhear(frame); });
    reachLobby();
}

void TableJourney::overhear(std::string frame) {
    // Frames may carry JSON inside a quoted string. Without the backslashes one plain pattern
    // finds a member at either level.
    std::erase(frame, '\\');
    if (frame.find(R"("result":"error")") != std::string::npos) ++refusals_;
    if (frame.starts_with(R"(42["startgame")")) ++roundsStarted_;
    if (frame.find(R"("p1")") == std::string::npos) return;

    // A frame with cards but no round leaves the last known round standing.
    if (frame.find(R"("round")") != std::string::npos) round_ = std::stoi(digitsOf(frame, "round"));
    cardsLeft_ = kShoeSize - std::stoi(digitsOf(frame, "cardindex"));
    for (std::size_t i = 0; i < cards_.player.size(); ++i) {
        cards_.player[i] = std::stoi(digitsOf(frame, fmt::format("p{}", i + 1)));
        cards_.banker[i] = std::stoi(digitsOf(frame, fmt::format("b{}", i + 1)));
    }
}

void TableJourney::enterFirstRoom() {
    driver_->tap(kFirstRoom);
    ASSERT_TRUE(reaches("GameScene"));
}

void TableJourney::enterClassicRoom() {
    tapImage("lobby_btn_go_classic");
    driver_->step(1);
    enterFirstRoom();
}

void TableJourney::awaitRound() {
    // Compares with the count at the call, so a round that is already running does not end the
    // wait.
    ASSERT_TRUE(stepUntil([this, before = roundsStarted_] { return roundsStarted_ > before; }, 120));
    roundStart_ = now();
}

double TableJourney::now() const {
    // The scheduler stands still during an absence, so that time is added: 30 s run and 10 s away
    // make 40.
    return Engine::get().scheduler().time() + secondsAway_;
}

float TableJourney::second() const {
    return static_cast<float>(now() - roundStart_);
}

void TableJourney::stepTo(float roundSecond) {
    // A second that has already passed is no error: at second 7, stepTo(5) does nothing.
    if (roundSecond > second()) driver_->step(roundSecond - second());
}

void TableJourney::awayUntil(float roundSecond) {
    const float seconds = std::max(roundSecond - second(), 0.f);
    driver_->away(seconds);
    secondsAway_ += seconds;
}

void TableJourney::tapAll(std::initializer_list<Vec2> points) {
    for (const Vec2 point : points) driver_->tap(point);
}

bool TableJourney::awaitClass(const std::string& className, float seconds) {
    return stepUntil([&] { return findClass(className).has_value(); }, seconds);
}

std::vector<UserLayer*> TableJourney::seats() const {
    std::vector<UserLayer*> found;
    for (const ShownNode& shown : driver_->tree()) {
        if (auto* seat = dynamic_cast<UserLayer*>(shown.node)) found.push_back(seat);
    }
    return found;
}

UserLayer& TableJourney::ownSeat() const {
    // Needs a table that shows at least one seat.
    return *seats().back();  // It is drawn above the others.
}

std::string TableJourney::listed(const std::string& member) {
    server::GameServer& server = driver_->server();
    std::string list;
    // Asks over a connection of its own, so the game's connection and state are not touched. The
    // list has to arrive within receive(), as the line is closed right after it.
    const auto line = server.connect(
        {.onEvent = [&](std::string_view, std::string_view text) { list = text; }, .onClose = [] {}});
    server.receive(line, "roomlist", R"({"stat":1})");
    server.disconnect(line);
    // Cutting the list at the room's id makes the first member of that name the one that follows
    // the id, and not an earlier room's.
    return digitsOf(list.substr(list.find(game().getRoomIdCurrent())), member);
}

void TableJourney::expectCardsAreTrue() {
    std::vector<std::string> faces;
    std::vector<std::string> points;
    for (const SideCards& side : {cards_.player, cards_.banker}) {
        for (const CardId id : side) {
            // A side that drew no third card holds kNoCard there, and no image is expected for it.
            if (id != kNoCard) {
                faces.push_back(fmt::format("ui/card/card_{}_{:02}.png", cardSuit(id), cardRank(id)));
            }
        }
        points.push_back(fmt::format("ui/common/common_score_{}.png", pointsOf(side)));
    }
    const auto shown = [this](std::string_view prefix) {
        auto images = contentsOf(*driver_->tree().front().node);
        std::erase_if(images, [prefix](const std::string& image) { return !image.starts_with(prefix); });
        return images;
    };
    // The whole list is compared in drawing order, player before banker, so a card left over from
    // an earlier hand fails too.
    EXPECT_EQ(shown("ui/card/"), faces);
    EXPECT_EQ(shown("ui/common/common_score_"), points);
    EXPECT_THAT(texts(), Contains(fmt::format("{}/312", cardsLeft_)));
}

void TableJourney::expectRoadsAreTrue() {
    const std::string hands = listed("scorecard");
    // The record has one character for each hand: "1102" counts two of '1', one of '0' and one of
    // '2'.
    const auto count = [&](char winner) { return std::to_string(std::ranges::count(hands, winner)); };
    for (const ShownNode& shown : driver_->tree()) {
        const bool isStrip = shown.className == "RoadBigLayer" && shown.depth == 2;
        if (!isStrip && shown.className != "ScoreBoardLayer") continue;
        auto counts = contentsOf(*shown.node);
        std::erase_if(counts,
                      [](const std::string& text) { return text.empty() || !std::isdigit(text.front()); });
        // Keeps the first three numbers. If fewer show, it pads with empty texts, so the
        // comparison fails instead of reading past the end.
        counts.resize(3);
        EXPECT_THAT(counts, ElementsAre(count('1'), count('0'), count('2'))) << shown.className;
    }
}

void TableJourney::expectOwnChipsAreTrue() {
    // May be empty. An empty value equals no buy-in, so the next line fails, and it is not greater
    // than 0, so it is never dereferenced.
    const auto held = driver_->server().seatChipsOf(userId());
    EXPECT_EQ(ownSeat().getBuyIn(), held);
    if (held > 0) {
        EXPECT_THAT(contentsOf(ownSeat()), Contains(KvUtils::toStringMax4Digit(*held)));
    }
}

}  // namespace baccarat::test
