// What the nodes draw in one frame.
#pragma once

#include "engine/base/Geometry.h"

namespace engine {

class DrawList {
public:
    /// Until the matching `popClip`, draws only inside `area`, which is in scene coordinates.
    void pushClip(const Rect& /*area*/) {}
    void popClip() {}

    /// A rectangle of one colour.
    void fill(const Rect& /*rect*/, const Transform& /*toScene*/, Color /*color*/) {}
};

}  // namespace engine
