// Puts pictures into textures as they are first drawn. Small ones share a page, so that they share a draw
// call; large ones have a texture each. Memory is bounded: whatever is dropped is made again on demand.
#pragma once

#include <cstdint>
#include <list>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Texture.h"

namespace engine {

class TextureCache {
public:
    explicit TextureCache(Files& files);
    ~TextureCache();

    /// Makes room. What `share` returned stays good for as long as `generation` is unchanged.
    void beginFrame();
    void clear();
    std::uint64_t generation() const { return generation_; }

    /// The image halved in size `level` times, without its transparent borders.
    const Patch& patch(const Image& image, int level);

    /// Puts a bitmap on a shared page.
    Patch share(const Bitmap& bitmap, const Rect& bounds);

    /// Plain white, over the unit square.
    const Patch& white();

    std::size_t bytes() const;

private:
    struct Page;

    struct LargePicture {
        std::unique_ptr<Texture> texture;
        Image::Level* owner;
    };

    struct DecodedFile {
        std::string path;
        Bitmap bitmap;
        std::uint64_t usedInFrame;
    };

    Patch makePatch(const Image& image, int level);
    const Bitmap& decode(const std::string& path);

    /// Takes `area` of the file decoded last, which is then forgotten.
    Bitmap takeDecoded(const PixelRect& area);

    void emptyPages();
    void dropIdlePictures();

    Files& files_;
    std::vector<std::unique_ptr<Page>> pages_;
    std::vector<LargePicture> largePictures_;
    std::list<DecodedFile> decoded_;  ///< Kept a while for their other parts and sizes; latest first.
    Patch white_;
    std::size_t pagesAllowed_ = 0;  ///< What one frame needed after they were last emptied.
    std::uint64_t generation_ = 1;
    std::uint64_t frame_ = 0;
};

}  // namespace engine
