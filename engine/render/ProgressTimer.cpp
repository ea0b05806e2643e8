#include "engine/render/ProgressTimer.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/actions/Actions.h"
#include "engine/render/DrawList.h"
#include "engine/render/Graphics.h"
#include "engine/render/Image.h"

namespace engine {

ProgressTimer::ProgressTimer(const std::string& image)
    : path_(image), image_(Engine::get().graphics().image(image)) {
    setAnchor(kAnchorCentre);
    if (image_) Node::setSize(image_->size());
}

void ProgressTimer::setPercentage(float percentage) {
    percentage_ = percentage > 0 ? std::min(percentage, 100.f) : 0;
}

void ProgressTimer::draw(DrawList&, const Transform&) {}

Action progressFromTo(float seconds, float from, float to) {
    return tween(seconds, Ease::Linear, [from, to](Node& node) {
        return [timer = dynamic_cast<ProgressTimer*>(&node), from, to](float t) {
            if (timer) timer->setPercentage(std::lerp(from, to, t));
        };
    });
}

}  // namespace engine
