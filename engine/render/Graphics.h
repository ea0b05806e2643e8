// Everything that drawing shares: images, fonts, skeleton data, and the renderer that puts a scene on screen.
#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include "engine/base/Geometry.h"

namespace engine {

class BitmapFont;
class Files;
class Font;
class Image;
class Node;
struct ParticleRecipe;
struct SkeletonData;

class Graphics {
public:
    explicit Graphics(Files& files);
    ~Graphics();

    /// Draws `root` into the current GL context, with the design area stretched over `pixels`.
    void render(Node& root, Size designSize, Size pixels);

    /// The part of `render` that needs no context: builds the frame's draw list.
    void prepare(Node& root, Size designSize, Size pixels);

    /// Of the last frame rendered.
    int drawCalls() const;
    std::size_t textureBytes() const;

    // Each asset is read once and lives as long as this object. Null when it is missing or damaged.
    const Image* image(const std::string& path);
    Font* font(const std::string& path);
    const BitmapFont* bitmapFont(const std::string& path);
    const SkeletonData* skeleton(const std::string& path);
    const ParticleRecipe* particles(const std::string& path);

private:
    struct Parts;

    std::unique_ptr<Parts> parts_;
};

}  // namespace engine
