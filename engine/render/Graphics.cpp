#include "engine/render/Graphics.h"

#include "engine/render/AssetCache.h"
#include "engine/render/DrawList.h"
#include "engine/render/ParticleRecipe.h"
#include "engine/scene/Node.h"
#include "engine/skeleton/SkeletonData.h"
#include "engine/text/BitmapFont.h"
#include "engine/text/Font.h"

namespace engine {

struct Graphics::Parts {
    Files& files;
    AssetCache<Image> images{files};
    AssetCache<Font> fonts{files};
    AssetCache<BitmapFont> bitmapFonts{files};
    AssetCache<SkeletonData> skeletons{files};
    AssetCache<ParticleRecipe> particles{files};
};

Graphics::Graphics(Files& files) : parts_(std::make_unique<Parts>(files)) {}

Graphics::~Graphics() = default;

void Graphics::render(Node&, Size, Size) {}

void Graphics::prepare(Node&, Size, Size) {}

int Graphics::drawCalls() const {
    return 0;
}

std::size_t Graphics::textureBytes() const {
    return 0;
}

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
