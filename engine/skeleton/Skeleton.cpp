/*
 * Plays a skeleton by keeping a clock and a queue and posing the bones afresh on each draw.
 * setAnimation and addAnimation fill the track, update moves the clock and drops finished entries,
 * and draw reads the front entry's timelines at that time, first for the bones and then for the
 * slots. The shared data is only read. When it is null, lookups find nothing and draw returns at
 * once.
 */
#include "engine/skeleton/Skeleton.h"

#include "engine/Engine.h"
#include "engine/render/DrawList.h"
#include "engine/render/Graphics.h"
#include "engine/skeleton/SkeletonData.h"
#include "engine/storage/Files.h"

namespace engine {
namespace {

// Offsets and angles add to the setup pose and scales multiply it, hence the neutral 0 and 1 where
// no key applies yet. A setup scale of 2 keyed at 0.5 gives 1.
Placement posed(const Placement& setup, const Animation::BoneTimelines& timelines, float time) {
    const auto [x, y] = timelines.translate.at(time, {0, 0});
    const auto [scaleX, scaleY] = timelines.scale.at(time, {1, 1});
    return {setup.position + Vec2{x, y},
            setup.rotation + timelines.rotate.at(time, {0})[0],
            {setup.scale.x * scaleX, setup.scale.y * scaleY}};
}

Color tinted(const Timeline<4>::Value& color, Color tint) {
    const auto channel = [](float value, float factor) {
        // Adding 0.5 rounds to the nearest step: 201 tinted by 128 is 100.89, stored as 101.
        return static_cast<std::uint8_t>(std::clamp(value * factor / 255 + 0.5f, 0.f, 255.f));
    };
    return {channel(color[0], tint.r), channel(color[1], tint.g), channel(color[2], tint.b),
            channel(color[3], tint.a)};
}

}  // namespace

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
    // A finished single entry keeps time_ at or past its duration, whereas update wraps a looping
    // one below it.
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
    // Playback is not asked here, so a loop gives way to the queue after its lap. The surplus
    // carries over: 1.25 seconds into an entry of 1 second starts the next at 0.25.
    while (track_.size() > 1 && time_ >= track_.front().animation->duration - kTimeTolerance) {
        time_ -= track_.front().animation->duration;
        track_.erase(track_.begin());
    }
    // The tolerance can leave time_ just below zero, as can a negative time scale.
    time_ = std::max(time_, 0.0);
    const double length = track_.front().animation->duration;
    if (time_ < length) return;
    if (track_.front().playback == Playback::Loop && length > 0) {
        time_ = std::fmod(time_, length);
    } else {
        setUpdating(false);
    }
}

void Skeleton::draw(DrawList& list, const Transform& toScene) {
    if (!data_ || opacity() == 0) return;
    const Animation* playing = track_.empty() ? nullptr : track_.front().animation;
    // The tolerance lets a key count as reached when rounding left the clock a hair short of it.
    const auto time = static_cast<float>(time_ + kTimeTolerance);
    poseBones(playing, time, toScene);
    for (std::size_t i = 0; i < data_->slots.size(); ++i) {
        const SkeletonData::Slot& slot = data_->slots[i];
        int shown = slot.attachment;
        if (playing) {
            shown = static_cast<int>(playing->slots[i].attachment.at(time, {static_cast<float>(shown)})[0]);
        }
        if (shown == SkeletonData::kNone) continue;
        const SkeletonData::Attachment& attachment = slot.attachments[shown];
        const auto color = playing ? playing->slots[i].color.at(time, slot.color) : slot.color;
        list.addImage(*attachment.image, boneToScene_[slot.bone] * attachment.imageToBone,
                      tinted(color, tint()), slot.additive ? Blend::Additive : Blend::Normal);
    }
}

void Skeleton::poseBones(const Animation* playing, float time, const Transform& toScene) {
    boneToScene_.resize(data_->bones.size());
    for (std::size_t i = 0; i < data_->bones.size(); ++i) {
        const SkeletonData::Bone& bone = data_->bones[i];
        const Placement placement = playing ? posed(bone.setup, playing->bones[i], time) : bone.setup;
        // The parent's entry is already from this pass, since parents come earlier in the list.
        const Transform& parent = bone.parent == SkeletonData::kNone ? toScene : boneToScene_[bone.parent];
        boneToScene_[i] = parent * placement.transform();
    }
}

}  // namespace engine
