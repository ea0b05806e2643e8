// The game's sound effects, played at the volume that the player has stored.
#pragma once

#include <functional>
#include <string_view>

namespace baccarat {

/// The two volumes while sound is switched on.
inline constexpr float kMusicVolume = 0.2f;
inline constexpr float kEffectVolume = 1.0f;

/// `name` is the file's name between "sound/effect_" and ".mp3", such as "chip_bet".
void playEffect(std::string_view name);

/// Has every effect read ahead of its first use, so that the first tap sounds as promptly as later ones.
void prepareEffects();

void playClick();

/// A button's handler that acts and then clicks.
std::function<void()> thenClick(std::function<void()> action);

}  // namespace baccarat
