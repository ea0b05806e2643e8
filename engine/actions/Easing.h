// Curves that shape an action's progress.
#pragma once

namespace engine {

enum class Ease {
    Linear,
    BackOut,
    CubicInOut,
    ExponentialIn,
    QuadraticOut,
    QuarticInOut,
    QuinticIn,
    QuinticOut,
    QuinticInOut
};

/// Takes 0 to 0 and 1 to 1.
float eased(Ease ease, float t);

}  // namespace engine
