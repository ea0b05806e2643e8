// Particles as a property list describes them. It starts at once and removes itself when the last has died.
#pragma once

#include <string>

#include "engine/scene/Node.h"

namespace engine {

class ParticleSystem : public Node {
public:
    explicit ParticleSystem(const std::string& propertyList);
};

}  // namespace engine
