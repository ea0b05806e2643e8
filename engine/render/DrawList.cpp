/*
 * Turns images, patches and filled rectangles into coloured triangles in pixel coordinates,
 * grouped into batches of equal state. `begin` sets the view and must come first in a frame; it
 * leaves the stencil as it is, so whoever sets one has to restore it. Shapes end in `addPolygon`,
 * which extends the last batch or starts a new one. Earlier batches are not considered, so the
 * drawing order holds.
 */
#include "engine/render/DrawList.h"

#include <algorithm>

#include "engine/render/TextureCache.h"

namespace engine {
namespace {

/// Below this scale, filtering between four texels starts to skip some, and a moving picture shimmers.
constexpr float kSmallestScale = 0.55f;

/// Takes a patch's bounds to its place in the texture, from 0 to 1.
Transform toTexture(const Patch& patch) {
    const Size texture = patch.texture->size();
    const Size texels = patch.texels.size();
    // Texels count down from the top while the scene counts up, so the patch's origin is the
    // bottom edge of its texels and `up` is negative. With bounds and texels of 100 by 50, both at
    // (0, 0), in a texture of 200 by 100, y = 0 maps to 0.5 and y = 50 to 0.
    const Vec2 corner{patch.texels.x, patch.texels.y + patch.texels.height};
    const float across = texels.width / (patch.bounds.size.width * texture.width);
    const float up = -texels.height / (patch.bounds.size.height * texture.height);
    return {across,
            0,
            0,
            up,
            corner.x / texture.width - across * patch.bounds.origin.x,
            corner.y / texture.height - up * patch.bounds.origin.y};
}

bool keepsSizeAndAngle(const Transform& t) {
    constexpr float kTolerance = 1e-4f;
    return std::abs(t.a - 1) + std::abs(t.b) + std::abs(t.c) + std::abs(t.d - 1) <= kTolerance;
}

/// Filtering is a third of a pixel's cost without a GPU, and changes nothing where texels lie on pixels. A
/// shared page is filtered all the same, so that its pictures stay in one draw call.
bool needsFiltering(const Patch& patch, const Transform& toPixels) {
    const auto isWhole = [](float pixels) { return std::abs(pixels - std::round(pixels)) < 1e-3f; };
    const Size texels = patch.texels.size();
    return texels != patch.texture->size() || texels != patch.bounds.size || !keepsSizeAndAngle(toPixels) ||
           !isWhole(toPixels.tx) || !isWhole(toPixels.ty);
}

}  // namespace

void DrawList::begin(Size designSize, Size pixels) {
    view_ = Transform::scaling({pixels.width / designSize.width, pixels.height / designSize.height});
    clips_ = {{0, 0, pixels.width, pixels.height}};
    vertices_.clear();
    batches_.clear();
}

Transform DrawList::snapped(const Transform& toScene) const {
    const Transform t = view_ * toScene;
    if (!keepsSizeAndAngle(t)) return toScene;
    // Centred things often lie on a half pixel, where rounding errors would make them jump.
    constexpr float kRoundUpFrom = 0.51f;
    Transform result = toScene;
    // Subtracting 0.51 before rounding up sends 10.49, 10.5 and 10.505 all to 10, so a small error
    // at a half changes nothing. The division turns pixels back into scene units.
    result.tx = std::ceil(t.tx - kRoundUpFrom) / view_.a;
    result.ty = std::ceil(t.ty - kRoundUpFrom) / view_.d;
    return result;
}

DrawList::Box DrawList::toPixels(const Rect& rect, const Transform& toScene) const {
    const auto [origin, size] = (view_ * toScene).bounds(rect);
    return {origin.x, origin.y, origin.x + size.width, origin.y + size.height};
}

bool DrawList::shows(const Rect& rect, const Transform& toScene) const {
    // A turned rectangle is judged by the box around it, so it may count as shown when only that
    // box reaches the clip.
    const Box box = toPixels(rect, toScene);
    const Box& clip = clips_.back();
    return std::min(box.right, clip.right) > std::max(box.left, clip.left) &&
           std::min(box.top, clip.top) > std::max(box.bottom, clip.bottom);
}

const Patch& DrawList::patchFor(const Image& image, const Transform& toScene) {
    const Transform t = view_ * toScene;
    // The longer axis decides, so a picture squeezed one way keeps its detail the other way. A
    // scale of 0.25 passes 0.25 and 0.5 and stops at level 2, where 0.25 * 4 = 1, if there are
    // that many levels.
    const float scale = std::sqrt(std::max(t.a * t.a + t.b * t.b, t.c * t.c + t.d * t.d));
    int level = 0;
    while (scale * (1 << level) < kSmallestScale && level + 1 < Image::kLevels) ++level;
    return textures_.patch(image, level);
}

void DrawList::addImage(const Image& image, const Transform& toScene, Color color, Blend blend) {
    if (color.a == 0 || !shows({{}, image.size()}, toScene)) return;
    const Patch& patch = patchFor(image, toScene);
    addPolygon(patch, cornersOf(patch.bounds), toScene, color, blend);
}

void DrawList::addPatch(const Patch& patch, const Transform& toScene, Color color) {
    if (shows(patch.bounds, toScene)) addPolygon(patch, cornersOf(patch.bounds), toScene, color);
}

void DrawList::addPolygon(const Patch& patch, std::span<const Vec2> corners, const Transform& toScene,
                          Color color, Blend blend) {
    if (!patch.texture || color.a == 0 || corners.size() < 3) return;
    Color shade = premultiplied(color);
    if (blend == Blend::Additive) shade.a = 0;

    const Transform place = view_ * toScene;
    const State state{patch.texture, needsFiltering(patch, place), !patch.opaque || shade.a != 255,
                      clips_.back(), stencil_};
    if (batches_.empty() || batches_.back().state != state) {
        batches_.push_back({state, static_cast<int>(vertices_.size()), 0});
    }

    const Transform sample = toTexture(patch);
    // A fan around the first corner, which is right only for a convex polygon: 5 corners give the
    // triangles 0 1 2, 0 2 3 and 0 3 4.
    for (std::size_t i = 2; i < corners.size(); ++i) {
        for (const Vec2 corner : {corners[0], corners[i - 1], corners[i]}) {
            vertices_.push_back({place.apply(corner), sample.apply(corner), shade});
        }
        batches_.back().vertexCount += 3;
    }
}

void DrawList::fill(const Rect& rect, const Transform& toScene, Color color) {
    const Transform stretch{rect.size.width, 0, 0, rect.size.height, rect.origin.x, rect.origin.y};
    addPatch(textures_.white(), toScene * stretch, color);
}

void DrawList::pushClip(const Rect& area) {
    const Box box = toPixels(area, {});
    const Box outer = clips_.back();
    // A clip can only narrow the one around it. Where the two do not overlap, left reaches or
    // passes right, or bottom top, and `shows` then refuses everything.
    clips_.push_back(
        {std::max(outer.left, std::round(box.left)), std::max(outer.bottom, std::round(box.bottom)),
         std::min(outer.right, std::round(box.right)), std::min(outer.top, std::round(box.top))});
}

}  // namespace engine
