// Collects what the nodes draw in one frame as triangles, in runs that can each go out in one draw call.
#pragma once

#include <span>
#include <vector>

#include "engine/render/Image.h"

namespace engine {

class TextureCache;

enum class Blend { Normal, Additive };

class DrawList {
public:
    struct Vertex {
        Vec2 position;  ///< In pixels.
        Vec2 texturePosition;
        Color color;  ///< Premultiplied, so that an alpha of 0 adds it to what is there.
    };

    /// Edges in pixels, from the bottom left of the view.
    struct Box {
        float left, bottom, right, top;

        bool operator==(const Box&) const = default;
    };

    struct Stencil {
        enum class Use { Test, Raise, Lower };

        Use use = Use::Test;
        int depth = 0;  ///< Only pixels inside this many stencils are touched.
        float alphaThreshold = 0;

        bool operator==(const Stencil&) const = default;
    };

    struct State {
        Texture* texture;
        bool filtered;
        bool blended;
        Box clip;
        Stencil stencil;

        bool operator==(const State&) const = default;
    };

    struct Batch {
        State state;
        int firstVertex;
        int vertexCount;
    };

    explicit DrawList(TextureCache& textures) : textures_(textures) {}

    /// Empties the list for a frame in which the design area is stretched over `pixels`.
    void begin(Size designSize, Size pixels);

    /// Pixels for each unit of the scene.
    Vec2 viewScale() const { return {view_.a, view_.d}; }

    /// Moves a transform that gives one pixel for each unit onto whole pixels, where nothing blurs.
    Transform snapped(const Transform& toScene) const;

    /// False when the rectangle lies outside the view or the clip.
    bool shows(const Rect& rect, const Transform& toScene) const;

    TextureCache& textures() { return textures_; }

    /// The image at the resolution that suits the transform.
    const Patch& patchFor(const Image& image, const Transform& toScene);

    /// The image with its lower left corner at the origin.
    void addImage(const Image& image, const Transform& toScene, Color color, Blend blend = Blend::Normal);

    void addPatch(const Patch& patch, const Transform& toScene, Color color);

    /// The part of a patch inside a convex polygon, whose corners lie within its bounds.
    void addPolygon(const Patch& patch, std::span<const Vec2> corners, const Transform& toScene, Color color,
                    Blend blend = Blend::Normal);

    /// A rectangle of one colour.
    void fill(const Rect& rect, const Transform& toScene, Color color);

    /// Until the matching `popClip`, draws only inside `area`, which is in scene coordinates.
    void pushClip(const Rect& area);
    void popClip() { clips_.pop_back(); }

    void setStencil(const Stencil& stencil) { stencil_ = stencil; }
    const Stencil& stencil() const { return stencil_; }

    const std::vector<Vertex>& vertices() const { return vertices_; }
    const std::vector<Batch>& batches() const { return batches_; }

private:
    Box toPixels(const Rect& rect, const Transform& toScene) const;

    TextureCache& textures_;
    Transform view_;
    std::vector<Box> clips_;
    Stencil stencil_;
    std::vector<Vertex> vertices_;
    std::vector<Batch> batches_;
};

/// Anticlockwise from the lower left.
constexpr std::array<Vec2, 4> cornersOf(const Rect& rect) {
    const auto [width, height] = rect.size;
    return {rect.origin, rect.origin + Vec2{width, 0}, rect.origin + Vec2{width, height},
            rect.origin + Vec2{0, height}};
}

}  // namespace engine
