// The yardstick for a frame: five blended, textured, full-screen quads in plain GL, without the engine.
#pragma once

#include "engine/base/Geometry.h"

namespace baccarat::bench {

/// Lives in the current GL context. Its texture is `pixels` large.
class Quads {
public:
    explicit Quads(engine::Size pixels);

    /// Clears, draws and waits until the last pixel is done.
    void draw() const;

private:
    unsigned program_;
    unsigned texture_ = 0;
};

}  // namespace baccarat::bench
