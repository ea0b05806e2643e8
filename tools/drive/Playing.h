// What the driver, the benchmark and the tests' fixtures all do: count frames, drag a finger, and look.
#pragma once

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "engine/Engine.h"
#include "engine/scene/Stage.h"

namespace baccarat {

inline constexpr double kFrameSeconds = 1.0 / 60;
/// The same, as the engine takes it.
inline constexpr auto kFrame = static_cast<float>(kFrameSeconds);

inline long framesIn(float seconds) {
    return std::lround(seconds / kFrameSeconds);
}

/// Touches down, moves evenly and lifts. `frame` runs one frame, before each move and at the end.
inline void dragFinger(engine::Vec2 from, engine::Vec2 to, float seconds,
                       const std::function<void()>& frame) {
    engine::Stage& stage = engine::Engine::get().stage();
    stage.touchBegan(from);
    for (long done = 1, frames = std::max(1L, framesIn(seconds)); done <= frames; ++done) {
        frame();
        const float progress = static_cast<float>(done) / static_cast<float>(frames);
        if (from != to) stage.touchMoved(from + (to - from) * progress);
    }
    stage.touchEnded(to);
    frame();
}

/// The running scene's nodes of a class that show, in drawing order.
template <class T>
std::vector<T*> allShown() {
    std::vector<T*> found;
    engine::forEachNode(*engine::Engine::get().stage().runningScene(), [&found](engine::Node& node, int) {
        if (auto* match = dynamic_cast<T*>(&node); match && node.isShown()) found.push_back(match);
    });
    return found;
}

}  // namespace baccarat
