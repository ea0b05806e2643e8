// How the core opens the screens that are built on top of it. The application fills this in at launch.
#pragma once

#include <functional>

#include "engine/scene/Scene.h"
#include "model/Records.h"

namespace baccarat {

struct Screens {
    std::function<engine::Scene*()> createLoginScene;
    std::function<engine::Scene*()> createLobbyScene;
    std::function<void()> showShop;
    std::function<void(const DataUser& user, bool editable)> showUserInfo;
    std::function<bool()> isUserInfoOpen;
};

}  // namespace baccarat
