// Shows an image from the resources, anchored at its centre. A missing image draws nothing.
#pragma once

#include <string>

#include "engine/scene/Node.h"

namespace engine {

class Image;

class Sprite : public Node {
public:
    explicit Sprite(const std::string& image = {});

    /// The sprite takes the size of each image that it is given.
    void setImage(const std::string& image);
    const std::string& image() const { return path_; }

    /// With this on, `setSize` stretches the middle third of the image and leaves its corners alone.
    void setScale9(bool scale9) { scale9_ = scale9; }

    NodeContent content() const override { return {.image = path_}; }

protected:
    void draw(DrawList& list, const Transform& toScene) override;

private:
    void drawSlices(DrawList& list, const Transform& toScene) const;

    std::string path_;
    const Image* image_ = nullptr;
    bool scale9_ = false;
};

}  // namespace engine
