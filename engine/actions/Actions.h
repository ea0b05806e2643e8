// The actions that a node can run. Times are in seconds; each starts from where the node is at that moment.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/actions/Action.h"
#include "engine/actions/Easing.h"
#include "engine/base/Geometry.h"

namespace engine {

/// Sets a node to the state at a progress from 0 to 1.
using Motion = std::function<void(float)>;

/// What the timed actions are made of: `begin` looks at the node at the start and returns the motion.
Action tween(float seconds, Ease ease, std::function<Motion(Node&)> begin);

Action moveTo(float seconds, Vec2 position, Ease ease = Ease::Linear);

/// Adds to whatever else moves the node meanwhile.
Action moveBy(float seconds, Vec2 offset, Ease ease = Ease::Linear);

/// One arc, `height` above the straight way.
Action jumpTo(float seconds, Vec2 position, float height, Ease ease = Ease::Linear);

Action scaleTo(float seconds, float scale, Ease ease = Ease::Linear);
Action scaleTo(float seconds, Vec2 scale, Ease ease = Ease::Linear);

/// By the shorter way round.
Action rotateTo(float seconds, float degrees, Ease ease = Ease::Linear);
Action rotateBy(float seconds, float degrees, Ease ease = Ease::Linear);
Action turnYTo(float seconds, float degrees);

Action fadeTo(float seconds, std::uint8_t opacity, Ease ease = Ease::Linear);
Action fadeIn(float seconds);
Action fadeOut(float seconds);
Action tintTo(float seconds, Color color);

Action delay(float seconds);
Action call(std::function<void()> callback);

/// Removes the node from its parent.
Action removal();

/// Each step gets the rest of the frame in which the one before it ends.
Action sequence(std::vector<Action> steps);

template <class... Steps>
Action sequence(Action first, Steps... rest) {
    std::vector<Action> steps;
    steps.reserve(1 + sizeof...(rest));
    steps.push_back(std::move(first));
    (steps.push_back(std::move(rest)), ...);
    return sequence(std::move(steps));
}

/// A delay, then a call.
Action after(float seconds, std::function<void()> callback);

Action repeat(Action action, int times);
Action repeatForever(Action action);

}  // namespace engine
