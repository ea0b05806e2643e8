#include "engine/render/Sprite.h"

#include "engine/Engine.h"
#include "engine/render/DrawList.h"
#include "engine/render/Graphics.h"
#include "engine/render/Image.h"

namespace engine {

Sprite::Sprite(const std::string& image) {
    setAnchor(kAnchorCentre);
    setImage(image);
}

void Sprite::setImage(const std::string& image) {
    path_ = image;
    image_ = Engine::get().graphics().image(path_);
    setSize(image_ ? image_->size() : Size{});
}

void Sprite::draw(DrawList&, const Transform&) {}

}  // namespace engine
