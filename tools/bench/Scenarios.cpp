#include "tools/bench/Scenarios.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <map>
#include <numbers>

#include "engine/audio/Audio.h"
#include "engine/audio/Limiter.h"
#include "engine/render/Graphics.h"
#include "engine/render/Window.h"
#include "lobby/RoomCell.h"
#include "model/Channels.h"
#include "model/RoomId.h"
#include "platform/desktop/Folders.h"
#include "tools/bench/BusyTable.h"
#include "tools/bench/Quads.h"

namespace baccarat::bench {
namespace {

struct FrameTimes {
    std::vector<double> lists;  ///< The update, and building the draw list.
    std::vector<double> whole;
    int mostDrawCalls = 0;

    /// Drawing builds the list once more, so the whole frame counts that a little too dearly.
    void addFrame(Game& game) {
        Engine& engine = Engine::get();
        // Not timed: in play the server has a thread of its own.
        game.driver().advanceClock(engine.frameInterval());
        lists.push_back(timeOf([&] {
            engine.step(engine.frameInterval());
            engine.graphics().prepare(*runningScene(), kDesignSize, kDesignSize);
        }));
        whole.push_back(lists.back() + timeOf([&] { game.draw(); }));
        mostDrawCalls = std::max(mostDrawCalls, game.driver().stats().drawCalls);
    }
};

}  // namespace

Figures playBareContext(const Conditions&) {
    std::string error;
    const auto window = Window::open("baccarat-bench", kDesignSize, {.depth = 24}, true, error);
    require(window != nullptr, "a GL context: " + error);
    // A driver loads much of itself, such as its shader compiler, only when it first draws.
    Quads({1, 1}).draw();
    return {{"memory", residentMegabytes()}};
}

Figures playLaunch(const Conditions& conditions) {
    Game game(conditions);
    const double context = timeOf([&] { game.openWindow(); });
    game.stepFrame();
    game.draw();
    return {{"launch", now() - conditions.processStart - context}, {"context", context}};
}

Figures playBusyTable(const Conditions& conditions) {
    constexpr std::size_t kFramesPerYardstick = 4;
    constexpr std::size_t kFrameOfShot = 240;
    Game game(conditions);
    game.reachLobby();
    BusyTable table(game);
    const Quads quads(kDesignSize);
    FrameTimes times;
    std::vector<double> yardstick;
    for (int hands = conditions.quick ? 1 : 3; hands > 0; --hands) {
        for (table.deal(kBusyChips); table.isDealing();) {
            times.addFrame(game);
            // In turn with the frames, so that both meet the same machine.
            if (times.whole.size() % kFramesPerYardstick == 1) {
                yardstick.push_back(timeOf([&] { quads.draw(); }));
            }
            if (conditions.quick) game.driver().step(1);
            if (times.whole.size() != kFrameOfShot || conditions.shot.empty()) continue;
            std::string error;
            const bool saved = game.driver().shot(conditions.shot, error);
            require(saved, "a picture: " + error);
        }
    }
    return {{"frames", times.whole.size()},        {"lists", percentile(times.lists, 99)},
            {"median lists", median(times.lists)}, {"draw calls", times.mostDrawCalls},
            {"frame", median(times.whole)},        {"longest frame", std::ranges::max(times.whole)},
            {"quads", median(yardstick)},          {"memory", residentMegabytes()}};
}

Figures playChipCounts(const Conditions& conditions) {
    const std::size_t frames = conditions.quick ? 2 : 90;
    Game game(conditions);
    game.reachLobby();
    BusyTable table(game);
    Figures figures;
    for (const int chips : kChipCounts) {
        FrameTimes times;
        for (table.deal(chips); table.isDealing() && times.whole.size() < frames;) times.addFrame(game);
        figures[fmt::format("frame {}", chips)] = median(times.whole);
        figures[fmt::format("lists {}", chips)] = median(times.lists);
    }
    return figures;
}

Figures playRoads(const Conditions& conditions) {
    Game game(conditions);
    game.reachLobby();

    // Two lists in turn, so that no road is given the shoe that it already shows.
    std::array<RoomsByChannel, 2> lists;
    unsigned seed = 0;
    for (RoomsByChannel& rooms : lists) {
        for (int channel = 0; channel < kChannelCount; ++channel) {
            for (int room = 0; room < kRoomsPerChannel; ++room) {
                rooms[channel].push_back(
                    {.roomId = fmt::format("r{}0101", channel), .scoreCard = wholeShoe(++seed)});
            }
        }
    }
    std::size_t turn = 0;
    const auto replay = [&] {
        runningScene<LobbyView>()->updateRoomCells(lists[++turn % lists.size()]);
        Engine::get().stage().releaseNodes();
    };
    const double first = timeOf(replay);
    require(countShown<RoomCell>() == kChannelCount * kRoomsPerChannel, "18 roads");
    return {{"first", first}, {"later", meanTimeOf(replay, conditions.quick ? 0.01 : 0.2)}};
}

Figures playFirstSounds(const Conditions& conditions) {
    constexpr int kFramesAfter = 60;
    Game game(conditions);
    game.reachLobby();
    game.openWindow();
    // Every sound of the game that has not played yet, each asked for in a frame of its own, as the table
    // asks for its music and its sounds in turn; then the frames in which those that waited start.
    std::vector<std::string> sounds;
    for (const auto& entry : std::filesystem::directory_iterator(resourcesFolder() / "sound")) {
        const std::string name = "sound/" + entry.path().filename().string();
        if (name != "sound/bgm_lobby.mp3") sounds.push_back(name);
    }
    std::ranges::sort(sounds);
    require(sounds.size() > 10, "the game's sounds");
    engine::Audio& audio = Engine::get().audio();
    FrameTimes times;
    for (const std::string& sound : sounds) {
        if (sound.starts_with("sound/bgm_")) {
            audio.playMusic(sound, 0.2f);
        } else {
            audio.playEffect(sound, 1);
        }
        times.addFrame(game);
    }
    for (int frame = 0; frame < (conditions.quick ? 1 : kFramesAfter); ++frame) times.addFrame(game);
    return {{"sounds", static_cast<double>(sounds.size())},
            {"frame", median(times.whole)},
            {"longest frame", std::ranges::max(times.whole)}};
}

Figures playFirstTaps(const Conditions& conditions) {
    using Clock = std::chrono::steady_clock;
    // A table's first sounds, in the order that its first round asks for them.
    constexpr std::array kSounds = {
        "bet_start",         "chip_bet",        "cards_distribute", "card_move", "card_open_turn",
        "card_open_squeeze", "game_win_banker", "coins_distribute", "bet_end",   "timer_clock"};
    Game game(conditions);
    game.reachLobby();
    // The player looks at the lobby for a moment before taking a seat.
    game.driver().wait(conditions.quick ? 0.1f : 2);
    engine::Audio& audio = Engine::get().audio();
    std::map<std::string, Clock::time_point> waiting;
    std::vector<double> waits;
    audio.setStartObserver([&](const std::string& path) {
        const auto asked = waiting.find(path);
        if (asked == waiting.end()) return;
        waits.push_back(std::chrono::duration<double, std::milli>(Clock::now() - asked->second).count());
        waiting.erase(asked);
    });
    // At a player's pace, a sound every quarter of a second.
    for (const char* sound : kSounds) {
        const std::string path = fmt::format("sound/effect_{}.mp3", sound);
        waiting[path] = Clock::now();
        audio.playEffect(path, 1);
        game.driver().wait(0.25f);
    }
    for (int second = 0; second < 8 && !waiting.empty(); ++second) game.driver().wait(1);
    audio.setStartObserver(nullptr);
    return {{"sounds", static_cast<double>(kSounds.size())},
            {"dropped", static_cast<double>(waiting.size())},
            {"longest", waits.empty() ? 0 : std::ranges::max(waits)},
            {"median", waits.empty() ? 0 : median(waits)}};
}

Figures playLimiter(const Conditions& conditions) {
    constexpr int kRate = 44100;
    constexpr int kBlockFrames = 1024;
    constexpr double kNanosecondsPerMillisecond = 1e6;
    // A block as the mixer hands it over: a tone that swells past the ceiling and back.
    std::vector<float> loud(2 * kBlockFrames);
    for (std::size_t i = 0; i < loud.size(); ++i) {
        const std::size_t frame = i / 2;
        const double time = static_cast<double>(frame) / kRate;
        loud[i] = static_cast<float>(1.4 * std::sin(std::numbers::pi * time * kRate / kBlockFrames) *
                                     std::sin(2 * std::numbers::pi * 440 * time));
    }
    std::vector<float> quiet(loud.size(), 0.25f);
    engine::Limiter limiter(kRate, 2);
    std::vector<float> block(loud.size());
    Figures figures;
    for (const auto& [name, mix] : {std::pair{"loud", &loud}, std::pair{"quiet", &quiet}}) {
        const std::vector<float>* source = mix;
        const double milliseconds = meanTimeOf(
            [&] {
                std::ranges::copy(*source, block.begin());
                limiter.process(block.data(), block.size());
            },
            conditions.quick ? 0.01 : 1);
        figures[name] = milliseconds * kNanosecondsPerMillisecond / kBlockFrames;
    }
    return figures;
}

}  // namespace baccarat::bench
