// Everything that drawing shares: images, fonts, skeleton data, and the renderer that puts a scene on screen.
#pragma once

#include <cstddef>

#include "engine/base/Geometry.h"

namespace engine {

class Files;
class Node;

class Graphics {
public:
    explicit Graphics(Files& files);
    ~Graphics();

    /// Draws `root` into the current GL context, with the design area stretched over `pixels`.
    void render(Node& root, Size designSize, Size pixels);

    /// Of the last frame rendered.
    int drawCalls() const;
    std::size_t textureBytes() const;
};

}  // namespace engine
