#include "tools/bench/BusyTable.h"

#include "core/GameManager.h"
#include "model/Chat.h"
#include "model/HandResults.h"
#include "model/Protocol.h"
#include "panels/ScoreBoardLayer.h"
#include "panels/UserLayer.h"
#include "table/BetZone.h"
#include "table/Card.h"
#include "table/TableLayout.h"
#include "tools/bench/Measuring.h"

namespace baccarat::bench {
namespace {

constexpr Amount kGuestPurse = 100'000'000;

/// The server closes a connection that sends much more within a second.
constexpr int kBetsPerFrame = 16;

/// The server takes a burst of 30 bets from a player and then ten a second. The guests keep a little under
/// that pace.
constexpr std::size_t kBetBurst = 30;
constexpr float kSecondsBetweenBets = 0.125F;

/// The table stops drawing the bets on an area that is full, so a greater number is put there by hand.
constexpr int kMostChipsBet = 1000;

void heapChips(int chips) {
    const std::vector<BetZone*> zones = allShown<BetZone>();
    for (int chip = 0; chip < chips; ++chip) {
        BetZone& zone = *zones[chip % zones.size()];
        zone.addChipEffect(zone.parent()->add(Chip::createWithChipType(ChipType::Smallest, true),
                                              zone.getBettingEnablePoint()));
    }
}

}  // namespace

BusyTable::BusyTable(Game& game) : game_(game), server_(game.driver().server()) {
    game_.reachClassicTable();
    for (int number = 0; number < SeatPlan::kSeats; ++number) seatGuest(number);
    // The house's players give up their seats when a round starts; whoever comes in after that sees the
    // guests.
    waitForRound();
    baccarat::game().goToLobbyScene();
    game_.play(1);
    game_.reachClassicTable();

    runningScene<TableView>()->updateResultToScoreBoardSelf(decodeScoreCard(wholeShoe(1)));
    game_.tapImage("scboard_btn");
}

void BusyTable::seatGuest(int number) {
    const std::string userId = fmt::format("guest{}", number);
    server_.get(
        fmt::format("/{}?userid={}&version={}", endpoint::kLogIn, userId, GameManager::getAppVersionString()),
        server::kWithinOneGame);
    server_.get(
        fmt::format("/{}?userid={}&thumbid={}", endpoint::kModifyThumbnail, userId, kThumbnailIds[number]),
        server::kWithinOneGame);
    require(server_.grant(userId, {.chips = kGuestPurse}), "a guest's account");

    const auto hear = [rounds = roundsStarted_](std::string_view name, std::string_view) {
        if (name == event::kStartGame) ++*rounds;
    };
    guests_.push_back({userId, server_.connect({.onEvent = hear, .onClose = [] {}})});
    send(guests_.back(), event::kJoinRoom, JsonObject().add("channel", kClassicChannel));
}

void BusyTable::send(const Guest& guest, std::string_view event, JsonObject argument) {
    argument.add("userid", guest.userId).add("roomid", game().getRoomIdCurrent());
    server_.receive(guest.connection, event, argument.text());
}

void BusyTable::waitForRound() {
    game_.playUntil("a new round", [this, before = *roundsStarted_] { return *roundsStarted_ > before; });
}

void BusyTable::deal(int chips) {
    chips_ = chips;
    waitForRound();
    bet(std::min(chips, kMostChipsBet));
    if (chips > kMostChipsBet) heapChips(chips - kMostChipsBet);
    game_.playUntil("the end of betting", [] { return !allShown<BetZone>().front()->getIsBetEnable(); });
    require(countShown<Card>() == 0, "the deal not to have begun");
    require(game_.stepUntil(countShown<Card>), "a deal");
}

/// Each guest backs one side and the three side bets, chip by chip; a few chips are of the second value.
void BusyTable::bet(int chips) {
    constexpr int kLargerEvery = 7;
    const ChipValues& values = chipValuesOf(game().getChannelIdCurrent());
    for (int chip = 0; chip < chips; ++chip) {
        const std::size_t guest = chip % guests_.size();
        const std::array areas{guest % 2 == 0 ? BetType::Player : BetType::Banker, BetType::Tie,
                               BetType::PlayerPair, BetType::BankerPair};
        const BetType area = areas[chip / guests_.size() % areas.size()];
        const Amount amount = values[chip % kLargerEvery == 0 ? 1 : 0];
        send(guests_[guest], event::kBetting, JsonObject().add("btype", betName(area)).add("ba", amount));
        const std::size_t betsEach = (chip + 1) / guests_.size();
        if (guest + 1 == guests_.size() && betsEach >= kBetBurst) {
            game_.driver().step(kSecondsBetweenBets);
        } else if (chip % kBetsPerFrame == 0 || chip + 1 == chips) {
            game_.stepFrame();
        }
    }
}

bool BusyTable::isDealing() const {
    if (std::ranges::any_of(allShown<BetZone>(), &BetZone::getIsWin)) return false;
    const auto chips = std::ranges::count(allShown<Chip>(), false, &Chip::isEnabled);
    const auto boards = allShown<ScoreBoardLayer>();
    require(countShown<UserLayer>() == SeatPlan::kSeats + 1, "nine seats");
    require(chips == chips_, fmt::format("{} chips, not {}", chips_, chips));
    require(boards.size() == 1 && boards.front()->position() == table::kScoreBoardShown,
            "an open score board");
    require(countShown<Card>() > 0, "cards on the table");
    return true;
}

}  // namespace baccarat::bench
