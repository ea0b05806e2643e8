// Plays skeletal animations on one track. It has size zero; its colour and opacity apply to its slots.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/Node.h"

namespace engine {

struct Animation;
struct SkeletonData;

enum class Playback { Once, Loop };

class Skeleton : public Node {
public:
    /// Reads `path` + ".json" and `path` + ".atlas".
    explicit Skeleton(const std::string& path);

    /// Starts an animation from the setup pose and drops the queue. One played once holds its last pose. An
    /// animation that does not exist changes nothing.
    void setAnimation(const std::string& name, Playback playback = Playback::Once);

    /// Queues an animation to follow the end, or the current lap, of the one before.
    void addAnimation(const std::string& name, Playback playback = Playback::Once);

    /// Ends the animation and the queue and returns to the setup pose.
    void clearTracks();

    void setTimeScale(float scale) { timeScale_ = scale; }

    /// In seconds; 0 for an animation that does not exist.
    float duration(const std::string& name) const;

    /// The animation on the track; empty when there is none.
    const std::string& animation() const;

    NodeContent content() const override { return {.image = path_, .animation = animation()}; }

protected:
    void draw(DrawList& list, const Transform& toScene) override;
    void update(float seconds) override;

private:
    struct Entry {
        const Animation* animation;
        Playback playback;
    };

    const Animation* find(const std::string& name) const;
    void poseBones(const Animation* playing, float time, const Transform& toScene);

    std::string path_;
    const SkeletonData* data_;
    std::vector<Entry> track_;  ///< What is playing, then the queue.
    double time_ = 0;           ///< Into the current lap.
    float timeScale_ = 1;
    std::vector<Transform> boneToScene_;
};

}  // namespace engine
