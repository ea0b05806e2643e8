/*
 * Turns areas of image files into patches of textures: `patch` decodes, trims and halves an area,
 * then packs it into a shared page or gives it its own texture. A cached patch counts only while
 * its generation equals the cache's, so raising that one number makes all patches on pages stale.
 * Apart from `clear`, only `beginFrame` empties pages or drops large pictures, so patches handed
 * out while drawing last until the next frame begins.
 */
#include "engine/render/TextureCache.h"

#include <algorithm>

#define STBRP_STATIC
#define STB_RECT_PACK_IMPLEMENTATION
#include <stb/stb_rect_pack.h>

#include "engine/storage/Files.h"

namespace engine {
namespace {

// One page holds a whole screen's pictures. Spare ones see a frame through when it fills up.
constexpr int kPageWidth = 2048;
constexpr int kPageHeight = 3072;
constexpr int kSparePageSide = 1024;

// Leaves room for a border of one texel on each side: 1022 + 2 = 1024 just fits an empty spare
// page, which is what ends the loop in `share`.
constexpr int kLongestSharedSide = kSparePageSide - 2;

/// A larger picture costs more in pixels than in its draw call, and on its own it can be dropped when idle.
constexpr int kLargestSharedArea = 256 * 256;

constexpr std::size_t kMegabyte = std::size_t{1} << 20;
constexpr std::size_t kLargePictureBytesKept = 20 * kMegabyte;
constexpr std::size_t kDecodedBytesKept = 6 * kMegabyte;
constexpr std::uint64_t kDecodedFramesKept = 300;

}  // namespace

// The packer keeps pointers into `skyline` and into itself, so a page must not move in memory;
// hence the list holds pages by pointer.
struct TextureCache::Page {
    Texture texture;
    std::vector<stbrp_node> skyline;
    stbrp_context packer{};

    Page(int width, int height) : texture(width, height), skyline(static_cast<std::size_t>(width)) {
        reset();
    }

    void reset() {
        const auto width = static_cast<int>(texture.size().width);
        stbrp_init_target(&packer, width, static_cast<int>(texture.size().height), skyline.data(), width);
        // Writes still waiting were meant for places that the packer may now give to others.
        texture.forgetWrites();
    }

    bool place(stbrp_rect& rect) { return stbrp_pack_rects(&packer, &rect, 1) != 0; }
};

TextureCache::TextureCache(Files& files) : files_(files) {}

TextureCache::~TextureCache() = default;

void TextureCache::beginFrame() {
    // Zero means that the pages were emptied since the last call, so the count reached by now is
    // what one frame needs. If that was 2, a third page causes the next emptying; a fixed limit of
    // 1 would empty them every frame.
    if (pagesAllowed_ == 0) pagesAllowed_ = pages_.size();
    if (pages_.size() > pagesAllowed_) emptyPages();
    dropIdlePictures();
    std::erase_if(decoded_,
                  [&](const DecodedFile& file) { return file.usedInFrame + kDecodedFramesKept < frame_; });
    // Raised last, because the checks above compare with the number of the frame just drawn.
    ++frame_;
}

void TextureCache::clear() {
    // With the large pictures gone first, `emptyPages` has none to carry over to the new
    // generation, so their patches become stale too.
    pages_.clear();
    largePictures_.clear();
    emptyPages();
}

void TextureCache::emptyPages() {
    // The first page keeps its texture, which is slow to allocate.
    if (!pages_.empty()) {
        pages_.resize(1);
        pages_.front()->reset();
    }
    // The white texel lived on a page, so `white` has to place it again.
    white_ = {};
    pagesAllowed_ = 0;
    ++generation_;
    // These textures are not on a page, so their patches stay good under the new number.
    for (const LargePicture& picture : largePictures_) picture.owner->generation = generation_;
}

void TextureCache::dropIdlePictures() {
    // Latest first, so the budget goes to the pictures used most recently. With 12, 6 and 5 MB the
    // totals are 12, 18 and 23, and the third goes unless the last frame used it.
    std::ranges::sort(largePictures_, std::greater{},
                      [](const auto& picture) { return picture.owner->usedInFrame; });
    std::size_t total = 0;
    for (const LargePicture& picture : largePictures_) {
        total += picture.texture->bytes();
        if (total > kLargePictureBytesKept && picture.owner->usedInFrame != frame_) {
            // No live generation is 0, since counting starts at 1, so this both marks the entry
            // for removal and makes the image ask again.
            picture.owner->generation = 0;
        }
    }
    std::erase_if(largePictures_, [](const LargePicture& picture) { return picture.owner->generation == 0; });
}

const Patch& TextureCache::patch(const Image& image, int level) {
    Image::Level& cached = image.levels_[level];
    // An empty patch is cached as well, so a missing image is not tried again until the generation
    // changes.
    if (cached.generation != generation_) cached = {makePatch(image, level), generation_};
    cached.usedInFrame = frame_;
    return cached.patch;
}

Patch TextureCache::makePatch(const Image& image, int level) {
    const Bitmap& file = decode(image.file_);
    const PixelRect& area = image.area_;
    if (!file.holds(area)) {
        files_.reportMissing(image.file_);
        return {};
    }
    // The margin of one clear texel keeps the edge smooth when the picture is turned or stretched.
    const int factor = 1 << level;
    const PixelRect shown = file.trim(area, factor);
    if (shown.width == 0) return {};
    // Rows count downwards but bounds upwards. An area at y 10, 100 high, trimmed to y 15 and 80
    // high, gives 10 + 100 - 15 - 80 = 15 clear rows below.
    const Rect bounds{{shown.x - area.x, area.y + area.height - shown.y - shown.height}, shown.size()};

    // Fresh memory for a copy costs as much as decoding, and only a sheet has more to give.
    const bool isWholeFile = area.size() == Size{file.width, file.height};
    // `takeDecoded` destroys the bitmap that `file` refers to, so nothing after this may read
    // `file`.
    Bitmap bitmap = isWholeFile && factor == 1 ? takeDecoded(shown) : file.reduce(shown, factor);
    const bool opaque = bitmap.isOpaque();
    const PixelRect texels{0, 0, bitmap.width, bitmap.height};
    // The size after halving decides: 1000 x 60 is shared, while 300 x 300 has too large an area
    // and 2000 x 10 too long a side.
    if (std::max(texels.width, texels.height) <= kLongestSharedSide &&
        texels.width * texels.height <= kLargestSharedArea) {
        return share(bitmap, bounds);
    }

    largePictures_.push_back({std::make_unique<Texture>(texels.width, texels.height), &image.levels_[level]});
    Texture* texture = largePictures_.back().texture.get();
    texture->write(0, 0, std::move(bitmap));
    return {texture, texels, bounds, opaque};
}

const Bitmap& TextureCache::decode(const std::string& path) {
    const auto found = std::ranges::find(decoded_, path, &DecodedFile::path);
    if (found != decoded_.end()) {
        decoded_.splice(decoded_.begin(), decoded_, found);
    } else {
        std::size_t total = 0;
        // Runs from the latest file to the oldest before the new one is added: sizes of 3, 2 and 4
        // MB add up to 3, 5 and 9, so the third is dropped.
        std::erase_if(decoded_, [&](const DecodedFile& file) {
            return (total += file.bitmap.bytes()) > kDecodedBytesKept;
        });
        decoded_.push_front({path, Bitmap::decode(files_.locate(path).value_or(""))});
    }
    decoded_.front().usedInFrame = frame_;
    return decoded_.front().bitmap;
}

Bitmap TextureCache::takeDecoded(const PixelRect& area) {
    // Must directly follow `decode` of the same file, which puts it in front. The entry goes too,
    // or a later search would find its path with the pixels moved out.
    Bitmap bitmap = std::move(decoded_.front().bitmap);
    decoded_.pop_front();
    bitmap.crop(area);
    return bitmap;
}

Patch TextureCache::share(const Bitmap& bitmap, const Rect& bounds) {
    if (bitmap.pixels.empty() || std::max(bitmap.width, bitmap.height) > kLongestSharedSide) return {};
    // Filtering reads one texel beyond the edge, and must not find a neighbour there.
    Bitmap padded = bitmap.extrude();
    stbrp_rect rect{.w = padded.width, .h = padded.height};
    if (pages_.empty()) pages_.push_back(std::make_unique<Page>(kPageWidth, kPageHeight));
    // Only the newest page is tried; gaps in earlier ones stay unused until the pages are emptied.
    while (!pages_.back()->place(rect)) {
        pages_.push_back(std::make_unique<Page>(kSparePageSide, kSparePageSide));
    }
    Texture& texture = pages_.back()->texture;
    texture.write(rect.x, rect.y, std::move(padded));
    // Steps over the border: a 10 x 10 bitmap packed as 12 x 12 at (0, 0) has its texels at (1,
    // 1).
    return {&texture, {rect.x + 1, rect.y + 1, bitmap.width, bitmap.height}, bounds};
}

const Patch& TextureCache::white() {
    if (!white_.texture) {
        Bitmap dot(1, 1);
        dot.pixels = {kWhite};
        white_ = share(dot, {{}, {1, 1}});
    }
    return white_;
}

std::size_t TextureCache::bytes() const {
    std::size_t total = 0;
    for (const auto& page : pages_) total += page->texture.bytes();
    for (const LargePicture& picture : largePictures_) total += picture.texture->bytes();
    return total;
}

}  // namespace engine
