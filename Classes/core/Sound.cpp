#include "core/Sound.h"

#include <fmt/core.h>

#include "core/SettingKeys.h"
#include "engine/audio/Audio.h"

namespace baccarat {

void playEffect(std::string_view name) {
    engine::Engine::get().audio().playEffect(fmt::format("sound/effect_{}.mp3", name),
                                             settings().get(setting::kAudioVolumeEffect));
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
