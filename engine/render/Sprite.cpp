/*
 * Draws an image stretched to the node's size, either as a whole or cut into nine slices so that
 * its corners keep their shape. Setting an image also resets the node's size to that of the image,
 * so a different size has to be set afterwards. Slicing treats the two axes alike and combines
 * three rows with three columns.
 */
#include "engine/render/Sprite.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/render/DrawList.h"
#include "engine/render/Graphics.h"
#include "engine/render/Image.h"

namespace engine {
namespace {

/// A stretch of an image along one axis, and how it is laid onto the sprite.
struct Slice {
    float from;
    float to;
    float scale;
    float shift;
};

/// The two ends keep their length if there is room for them; the middle third takes the rest.
std::array<Slice, 3> slice(float source, float target) {
    // For a source of 30 and a target of 100 the ends are 10 long at scale 1, and the middle gets
    // scale 8 and shift -70, which maps 10 to 10 and 20 to 90.
    const float end = std::floor(source / 3);
    // With a target of 12 the same ends shrink to 6 each and the middle vanishes.
    const float shownEnd = std::min(end, target / 2);
    // A source under 3 pixels has ends of length 0, which must not become a divisor.
    const float endScale = end > 0 ? shownEnd / end : 1;
    const float middleScale = (target - 2 * shownEnd) / (source - 2 * end);
    return {{{0, end, endScale, 0},
             {end, source - end, middleScale, shownEnd - end * middleScale},
             {source - end, source, endScale, target - source * endScale}}};
}

}  // namespace

Sprite::Sprite(const std::string& image) {
    setAnchor(kAnchorCentre);
    setImage(image);
}

void Sprite::setImage(const std::string& image) {
    path_ = image;
    image_ = Engine::get().graphics().image(path_);
    // Without an image the size falls to zero, and draw returns before it divides by the image's
    // size.
    setSize(image_ ? image_->size() : Size{});
}

void Sprite::draw(DrawList& list, const Transform& toScene) {
    if (!image_) return;
    const Transform placed = list.snapped(toScene);
    if (scale9_) return drawSlices(list, placed);
    const Vec2 stretch{width() / image_->size().width, height() / image_->size().height};
    list.addImage(*image_, placed * Transform::scaling(stretch), tint());
}

void Sprite::drawSlices(DrawList& list, const Transform& toScene) const {
    if (opacity() == 0 || !list.shows({{}, size()}, toScene)) return;
    const Patch& patch = list.patchFor(*image_, toScene);
    // The patch may cover less than the whole image, so slices are cut to its bounds, and those
    // entirely outside are skipped.
    const Vec2 low = patch.bounds.origin;
    const Vec2 high = cornersOf(patch.bounds)[2];
    for (const Slice& row : slice(image_->size().height, height())) {
        for (const Slice& column : slice(image_->size().width, width())) {
            const Vec2 corner{std::max(column.from, low.x), std::max(row.from, low.y)};
            const Size extent{std::min(column.to, high.x) - corner.x, std::min(row.to, high.y) - corner.y};
            if (extent.width <= 0 || extent.height <= 0) continue;
            // Slices are positioned in image coordinates, and this moves them to their place on
            // the sprite: shown = position * scale + shift.
            const Transform stretch{column.scale, 0, 0, row.scale, column.shift, row.shift};
            list.addPolygon(patch, cornersOf({corner, extent}), toScene * stretch, tint());
        }
    }
}

}  // namespace engine
