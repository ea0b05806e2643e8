/*
 * Keeps the loaded assets and turns a node tree into a drawn frame. `render` first drops what
 * belonged to a lost context, then has the nodes fill the draw list, and last lets the renderer
 * draw it. `prepare` runs even without a context, so draw calls can be counted with nothing on
 * screen.
 */
#include "engine/render/Graphics.h"

#include <optional>

#include "engine/render/AssetCache.h"
#include "engine/render/DrawList.h"
#include "engine/render/ParticleRecipe.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"
#include "engine/render/Window.h"
#include "engine/scene/Node.h"
#include "engine/skeleton/SkeletonData.h"
#include "engine/text/BitmapFont.h"
#include "engine/text/Font.h"

namespace engine {

struct Graphics::Parts {
    explicit Parts(Files& resources) : files(resources) {}

    // The caches below are built from `files`, and `list` from `textures`, so the order of these
    // members matters.
    Files& files;
    AssetCache<Image> images{files};
    AssetCache<Font> fonts{files};
    AssetCache<BitmapFont> bitmapFonts{files};
    AssetCache<SkeletonData> skeletons{files};
    AssetCache<ParticleRecipe> particles{files};
    TextureCache textures{files};
    DrawList list{textures};
    std::optional<Renderer> renderer;
};

Graphics::Graphics(Files& files) : parts_(std::make_unique<Parts>(files)) {}

Graphics::~Graphics() = default;

void Graphics::render(Node& root, Size designSize, Size pixels) {
    std::optional<Renderer>& renderer = parts_->renderer;
    if (renderer && !renderer->hasContext()) {
        renderer.reset();
        // Must come before `prepare`, because the batches collected there hold pointers to
        // textures.
        parts_->textures.clear();
    }
    prepare(root, designSize, pixels);
    if (Window::currentContext() == 0) return;
    if (!renderer) renderer.emplace();
    renderer->draw(parts_->list, pixels);
}

void Graphics::prepare(Node& root, Size designSize, Size pixels) {
    parts_->textures.beginFrame();
    parts_->list.begin(designSize, pixels);
    root.visit(parts_->list, {});
}

int Graphics::drawCalls() const {
    return static_cast<int>(parts_->list.batches().size());
}

std::size_t Graphics::textureBytes() const {
    return parts_->textures.bytes();
}

// The pointer stays good for as long as this object, as the cache removes nothing. A path that
// failed once gives null again without another attempt.
const Image* Graphics::image(const std::string& path) {
    return parts_->images.get(path);
}

Font* Graphics::font(const std::string& path) {
    return parts_->fonts.get(path);
}

const BitmapFont* Graphics::bitmapFont(const std::string& path) {
    return parts_->bitmapFonts.get(path);
}

const SkeletonData* Graphics::skeleton(const std::string& path) {
    return parts_->skeletons.get(path);
}

const ParticleRecipe* Graphics::particles(const std::string& path) {
    return parts_->particles.get(path);
}

}  // namespace engine
