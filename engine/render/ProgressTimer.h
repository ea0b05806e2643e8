// Shows a sector of an image, swept from twelve o'clock. Anchored at its centre.
#pragma once

#include <string>

#include "engine/actions/Action.h"
#include "engine/scene/Node.h"

namespace engine {

class Image;

class ProgressTimer : public Node {
public:
    explicit ProgressTimer(const std::string& image);

    /// From 0 (nothing, as at first) to 100.
    void setPercentage(float percentage);
    float percentage() const { return percentage_; }

    /// Sweeps anticlockwise.
    void setReversed(bool reversed) { reversed_ = reversed; }

    NodeContent content() const override { return {.image = path_}; }

protected:
    void draw(DrawList& list, const Transform& toScene) override;

private:
    std::string path_;
    const Image* image_;
    float percentage_ = 0;
    bool reversed_ = false;
};

/// For a `ProgressTimer` to run.
Action progressFromTo(float seconds, float from, float to);

}  // namespace engine
