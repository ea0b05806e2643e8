// Everything that the game keeps between runs.
#pragma once

#include <cstdint>
#include <string>

#include "engine/Engine.h"
#include "engine/storage/Settings.h"

namespace baccarat {

inline engine::Settings& settings() {
    return engine::Engine::get().settings();
}

namespace setting {

using engine::Setting;

inline constexpr Setting<std::string> kUserId{"userid"};
inline constexpr Setting<std::string> kLanguageCode{"languageCode"};
inline constexpr Setting<bool> kHaveToUpdate{"haveToUpdate"};

inline constexpr Setting<bool> kAudioSetup{"audioSetup"};
inline constexpr Setting<float> kAudioVolumeBg{"audioVolumeBg"};
inline constexpr Setting<float> kAudioVolumeEffect{"audioVolumeEffect"};

inline constexpr Setting<int> kChipIdSelected{"chipIdSelected"};
inline constexpr Setting<int> kChannelCurrent{"channelCurrent", 1};
inline constexpr Setting<std::string> kTournamentId{"tmentid"};

// Things done once for each installation.
inline constexpr Setting<bool> kShowedTutorial{"showedTutorial"};
inline constexpr Setting<bool> kSentAdvertisingId{"setAdvertisingId"};
inline constexpr Setting<bool> kReportedTournament{"tournament"};

// What a return from the background needs to know.
inline constexpr Setting<bool> kIsEnteredBackground{"isEnteredBackground"};
inline constexpr Setting<std::int64_t> kTimeBackground{"timeBackground"};
inline constexpr Setting<std::int64_t> kTimeForeground{"timeForeground"};
inline constexpr Setting<int> kRoundCurrent{"roundCurrent"};
inline constexpr Setting<bool> kIsExistBetAmountTotal{"isExistBetAmountTotal"};

}  // namespace setting
}  // namespace baccarat
