// The table and every popup, each timed from the tap to its first finished frame.
#include "core/CommonPopup.h"
#include "core/GameManager.h"
#include "lobby/LanguageSelectPopup.h"
#include "lobby/MessagePopup.h"
#include "lobby/OptionPopup.h"
#include "lobby/TutorialLayer.h"
#include "model/Chat.h"
#include "model/Protocol.h"
#include "panels/EmoticonLayer.h"
#include "panels/TournamentResultPopup.h"
#include "profile/LeaderBoardCell.h"
#include "profile/ShopPopup.h"
#include "profile/ThumbnailEditPopup.h"
#include "profile/TournamentHistoryPopup.h"
#include "profile/UserInfoPopup.h"
#include "server/Messages.h"
#include "table/GameScene.h"
#include "table/TableLayout.h"
#include "tools/bench/BusyTable.h"
#include "tools/bench/Scenarios.h"

namespace baccarat::bench {
namespace {

constexpr Vec2 kLobbyAvatar{73, 1071};
constexpr int kLeaderBoardRows = 100;

using Step = std::function<void(Game&)>;

// One thing to open and how to tell that it is open. It counts as open when `shown` gives exactly
// `wanted`, and `shown` must give 0 before the timed part begins.
struct Opening {
    std::string name;
    Step approach;  ///< From the lobby to where it opens. Not timed.
    Step open;
    std::function<int()> shown;
    int wanted = 1;
    int firstTarget = kOpeningTarget;
};

// The step owns its copy of the name, since it is called long after this function has returned.
Step tapping(std::string image) {
    return [image = std::move(image)](Game& game) { game.tapImage(image); };
}

Step tapping(Vec2 point) {
    return [point](Game& game) { game.driver().tap(point); };
}

// For what opens straight from the lobby.
void stay(Game&) {}

/// The local server knows too few players to fill a leaderboard.
void fillLeaderBoard(Game& game) {
    // The size is set here, so the loop fills elements that exist instead of appending.
    JsonArray users(kLeaderBoardRows);
    for (int row = 0; row < kLeaderBoardRows; ++row) {
        // Trophies fall from 13000 in row 0 to 130 in row 99, so the rows arrive in ranked order.
        // Each fourth nickname is in Chinese characters, so that the list needs more than Latin
        // glyphs.
        users[row]
            .add("userid", fmt::format("#{}", row))
            .add("nickname", fmt::format("{}{}", row % 4 == 0 ? "百家乐の達人" : "Player", row))
            .add("thumbid", kThumbnailIds.front())
            .add("trophy", 130 * (kLeaderBoardRows - row))
            .add("balance", 0);
    }
    const std::string board =
        server::accepted().add("type", "0").add("remaintime", 0).add("myrank", 0).add("users", users).text();
    // The lambda keeps its own copy of the answer, because requests come after this function has
    // returned. Answers from other endpoints pass unchanged.
    game.driver().network().setTamperer([board](const std::string& url, std::string& answer) {
        if (url.find(endpoint::kLeaderBoard) != std::string::npos) answer = board;
    });
}

void showTournamentResult(Game&) {
    // `game()` is the application's own object here. A parameter called `game` would hide it,
    // which is why this one has no name.
    const DataUser& self = game().getDataUserSelf();
    TournamentResultPopup::show({{self.userId, self.nickname, self.thumbnailId, 1, 1888, 30, 5, 2888}});
}

// A long list is held to the stricter target of a popup opened again.
const Opening kLeaderBoard{.name = "leaderboard of 100 rows",
                           .approach = fillLeaderBoard,
                           .open = tapping("lobby_btn_leader"),
                           .shown = countShown<LeaderBoardCell>,
                           .wanted = kLeaderBoardRows,
                           .firstTarget = kReopeningTarget};

// The fields are name, approach, open and shown; the two left out keep their defaults.
// `kLeaderBoard` has to stand above this list, as objects in one source file are initialized from
// top to bottom and it is copied here.
const std::vector<Opening> kOpenings{
    {"lobby to table", stay, tapping("lobby_btn_start"), countShown<GameScene>},
    {"shop", stay, tapping("lobby_btn_shop"), countShown<ShopPopup>},
    kLeaderBoard,
    {"inbox", stay, tapping("lobby_btn_inbox.png"), countShown<MessagePopup>},
    {"options", stay, tapping("lobby_btn_option"), countShown<OptionPopup>},
    {"languages", tapping("lobby_btn_option"), tapping("option_btn_language_select"),
     countShown<LanguageSelectPopup>},
    {"profile", stay, tapping(kLobbyAvatar), countShown<UserInfoPopup>},
    {"avatar picker", tapping(kLobbyAvatar), tapping("btn_edit_thumbnail"), countShown<ThumbnailEditPopup>},
    {"history", tapping(kLobbyAvatar), tapping("btn_history"), countShown<TournamentHistoryPopup>},
    {"tutorial", stay, [](Game&) { TutorialLayer::show(); }, countShown<TutorialLayer>},
    {"message box", stay, [](Game& game) { game.driver().back(); }, countShown<CommonPopup>},
    {"chat picker", &Game::reachClassicTable, tapping(table::kOwnSeat), countShown<EmoticonLayer>},
    {"tournament result", &Game::reachClassicTable, showTournamentResult, countShown<TournamentResultPopup>},
};

// Expects the game in the lobby and leaves it with the thing open, so a caller has to return to
// the lobby before the next opening.
double timeToOpen(Game& game, const Opening& opening) {
    opening.approach(game);
    // Lets the approach settle, so that its remaining work does not fall into the timed part.
    game.play(0.5f);
    // Something already on show would end the wait below at once and give far too short a time.
    require(opening.shown() == 0, opening.name + " to be closed");
    return timeOf([&] {
        opening.open(game);
        require(game.stepUntil([&] { return opening.shown() == opening.wanted; }), opening.name);
        // Being in the scene is not enough: the time ends when the frame with it is finished.
        game.draw();
    });
}

void returnToLobby(Game& played) {
    game().goToLobbyScene();
    played.play(0.25f);
}

// Both times come from one game. The second opening finds what the first has loaded, and its
// approach is played again, as the return to the lobby undoes it.
Figures playOpening(const Opening& opening, const Conditions& conditions) {
    Game game(conditions);
    game.reachLobby();
    const double first = timeToOpen(game, opening);
    returnToLobby(game);
    return {{"first", first}, {"later", timeToOpen(game, opening)}};
}

void playTournament(Game& game) {
    game.tapImage("lobby_btn_start");
    // The count serves as the condition: any number but 0 holds. The second wait lasts until the
    // popup has gone again, so the tournament's whole end has been played.
    game.playUntil("the end of a tournament", countShown<TournamentResultPopup>);
    game.playUntil("the next one", [] { return countShown<TournamentResultPopup>() == 0; });
}

}  // namespace

std::vector<Scenario> openings() {
    std::vector<Scenario> scenarios;
    scenarios.reserve(kOpenings.size());
    for (const Opening& opening : kOpenings) {
        // Binding copies the opening into the scenario, which then depends on nothing in this
        // loop.
        scenarios.push_back({opening.name, std::bind_front(playOpening, opening), opening.firstTarget});
    }
    return scenarios;
}

Figures playScrolling(const Conditions& conditions) {
    Game game(conditions);
    game.reachLobby();
    // Only opens the list; its time is not needed. It returns once 100 rows are counted, so there
    // is a last row to take below.
    timeToOpen(game, kLeaderBoard);

    constexpr Vec2 kFrom{320, 400};
    const float perFrame = conditions.quick ? 1000 : 100;
    const Node* lastRow = allShown<LeaderBoardCell>().back();
    Stage& stage = Engine::get().stage();
    std::vector<double> frames;
    stage.touchBegan(kFrom);
    // One long drag without lifting the finger, which runs on beyond the screen: after 20 frames
    // of 100 it is at 2400. It ends when the last row has risen to the height where the finger
    // began.
    for (Vec2 finger = kFrom; lastRow->toScene().ty < kFrom.y;) {
        // A list that stops moving would keep the loop going forever; 200 frames are the limit.
        require(frames.size() < 2 * kLeaderBoardRows, "the list to scroll to its end");
        finger.y += perFrame;
        frames.push_back(timeOf([&] {
            stage.touchMoved(finger);
            game.stepFrame();
            game.draw();
        }));
    }
    return {{"longest frame", std::ranges::max(frames)}};
}

Figures playTour(const Conditions& conditions) {
    Game game(conditions);
    game.reachLobby();
    if (!conditions.quick) playTournament(game);
    for (const Opening& opening : kOpenings) {
        // Each opening leaves its popup or table on show, and the next approach starts from the
        // lobby.
        returnToLobby(game);
        timeToOpen(game, opening);
    }
    returnToLobby(game);
    BusyTable table(game);
    table.deal(kBusyChips);
    game.playUntil("a winner", [&] { return !table.isDealing(); });
    // Read while the game and its busy table still exist, so their memory is counted.
    return {{"memory", residentMegabytes()}};
}

}  // namespace baccarat::bench
