// The root of a screen, and a plain sheet to group things on. Both have the design size.
#pragma once

#include "engine/scene/Node.h"

namespace engine {

class Layer : public Node {
public:
    Layer();
};

class Scene : public Layer {};

}  // namespace engine
