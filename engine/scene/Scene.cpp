/*
 * Gives each layer, and so each scene, the stage's design size at construction.
 */
#include "engine/scene/Scene.h"

#include "engine/Engine.h"
#include "engine/scene/Stage.h"

namespace engine {

Layer::Layer() {
    setSize(Engine::get().stage().designSize());
}

}  // namespace engine
