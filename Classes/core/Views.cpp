/*
 * Asks the engine's stage which scene is running at the moment.
 */
#include "core/Views.h"

#include "engine/Engine.h"
#include "engine/scene/Stage.h"

namespace baccarat {

engine::Scene* runningScene() {
    return engine::Engine::get().stage().runningScene();
}

}  // namespace baccarat
