#include "core/Sound.h"

#include <array>
#include <string>
#include <vector>

#include <fmt/core.h>

#include "core/SettingKeys.h"
#include "engine/audio/Audio.h"

namespace baccarat {

void playEffect(std::string_view name) {
    engine::Engine::get().audio().playEffect(fmt::format("sound/effect_{}.mp3", name),
                                             settings().get(setting::kAudioVolumeEffect));
}

void prepareEffects() {
    // Every effect but the slot's long jingle, which plays only as its popup opens.
    static constexpr std::array kEffects = {
        "bet_end",         "bet_start",         "box_item",       "box_open",     "button_click",
        "card_move",       "card_open_squeeze", "card_open_turn", "card_shuffle", "cards_distribute",
        "chip_bet",        "coins_distribute",  "game_emoticon",  "game_round",   "game_throb",
        "game_win_banker", "game_win_player",   "game_win_tie",   "result_1st",   "swipe",
        "timer_clock",
    };
    std::vector<std::string> paths;
    for (const char* name : kEffects) paths.push_back(fmt::format("sound/effect_{}.mp3", name));
    engine::Engine::get().audio().prepare(paths);
}

void playClick() {
    playEffect("button_click");
}

std::function<void()> thenClick(std::function<void()> action) {
    return [action = std::move(action)] {
        action();
        playClick();
    };
}

}  // namespace baccarat
