// A skeleton as its two files describe it, shared by all the nodes that play it.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/skeleton/SkeletonAtlas.h"
#include "engine/skeleton/Timeline.h"

namespace engine {

/// Where a bone stands on its parent, or an attachment on its bone.
struct Placement {
    Vec2 position;
    float rotation = 0;  ///< In degrees, anticlockwise.
    Vec2 scale{1, 1};

    Transform transform() const;
};

struct Animation {
    /// Relative to the setup pose.
    struct BoneTimelines {
        Timeline<1> rotate;
        Timeline<2> translate;
        Timeline<2> scale;
    };

    struct SlotTimelines {
        Timeline<4> color;
        Timeline<1> attachment;  ///< Stepped; the values are indices of the slot's attachments.
    };

    std::string name;
    float duration = 0;
    std::vector<BoneTimelines> bones;  ///< One for each bone of the skeleton.
    std::vector<SlotTimelines> slots;  ///< One for each slot.
};

struct SkeletonData {
    static constexpr int kNone = -1;

    struct Bone {
        std::string name;
        int parent;  ///< Comes earlier in the list.
        Placement setup;
    };

    struct Attachment {
        std::string name;
        const Image* image;
        Transform imageToBone;
    };

    struct Slot {
        std::string name;
        int bone;
        Timeline<4>::Value color;  ///< Red, green, blue and alpha, from 0 to 255.
        bool additive;
        std::vector<Attachment> attachments;
        int attachment = kNone;
    };

    /// Reads `path` + ".json" and `path` + ".atlas". Null when either is missing or damaged.
    static std::unique_ptr<SkeletonData> load(Files& files, const std::string& path);

    SkeletonAtlas atlas;
    std::vector<Bone> bones;
    std::vector<Slot> slots;  ///< In drawing order.
    std::map<std::string, Animation> animations;
};

}  // namespace engine
