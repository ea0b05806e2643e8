#include "engine/skeleton/Skeleton.h"

#include "engine/Engine.h"
#include "engine/render/DrawList.h"
#include "engine/render/Graphics.h"
#include "engine/skeleton/SkeletonData.h"
#include "engine/storage/Files.h"

namespace engine {

Skeleton::Skeleton(const std::string& path) : path_(path), data_(Engine::get().graphics().skeleton(path)) {}

const Animation* Skeleton::find(const std::string& name) const {
    if (!data_) return nullptr;
    const auto found = data_->animations.find(name);
    if (found != data_->animations.end()) return &found->second;
    Engine::get().files().reportMissing(path_ + ": " + name);
    return nullptr;
}

void Skeleton::setAnimation(const std::string& name, Playback playback) {
    const Animation* animation = find(name);
    if (!animation) return;
    track_ = {{animation, playback}};
    time_ = 0;
    setUpdating(true);
}

void Skeleton::addAnimation(const std::string& name, Playback playback) {
    const bool isOver = track_.empty() || (track_.size() == 1 && time_ >= track_.front().animation->duration);
    if (isOver) return setAnimation(name, playback);
    if (const Animation* animation = find(name)) track_.push_back({animation, playback});
}

void Skeleton::clearTracks() {
    track_.clear();
    setUpdating(false);
}

float Skeleton::duration(const std::string& name) const {
    const Animation* animation = find(name);
    return animation ? animation->duration : 0;
}

const std::string& Skeleton::animation() const {
    static const std::string kNoAnimation;
    return track_.empty() ? kNoAnimation : track_.front().animation->name;
}

void Skeleton::update(float seconds) {
    time_ += seconds * timeScale_;
    while (track_.size() > 1 && time_ >= track_.front().animation->duration - kTimeTolerance) {
        time_ -= track_.front().animation->duration;
        track_.erase(track_.begin());
    }
    time_ = std::max(time_, 0.0);
    const double length = track_.front().animation->duration;
    if (time_ < length) return;
    if (track_.front().playback == Playback::Loop && length > 0) {
        time_ = std::fmod(time_, length);
    } else {
        setUpdating(false);
    }
}

void Skeleton::draw(DrawList&, const Transform&) {}

}  // namespace engine
