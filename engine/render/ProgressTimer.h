// Shows a sector of an image, swept from twelve o'clock. Anchored at its centre.
#pragma once

#include <string>

#include "engine/actions/Action.h"
#include "engine/scene/Node.h"

namespace engine {

class ProgressTimer : public Node {
public:
    explicit ProgressTimer(const std::string& image);

    /// From 0 (nothing, as at first) to 100.
    void setPercentage(float percentage);
    float percentage() const;

    /// Sweeps anticlockwise.
    void setReversed(bool reversed);
};

/// For a `ProgressTimer` to run.
Action progressFromTo(float seconds, float from, float to);

}  // namespace engine
