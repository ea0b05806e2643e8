// The entry function that Launch.h declares.
#include "GameApplication.h"
#include "Launch.h"
#include "engine/base/Log.h"

namespace baccarat {

std::unique_ptr<engine::Application> createApplication(LaunchOptions options) {
    engine::log::debug("main: creating the application");
    return std::make_unique<GameApplication>(std::move(options));
}

}  // namespace baccarat
