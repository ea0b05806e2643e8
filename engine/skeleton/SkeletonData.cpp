/*
 * Turns the JSON and atlas of a skeleton into SkeletonData, with names resolved to indices so that
 * drawing needs no name lookups. load parses the text, reads the atlas and hands both to Reader,
 * which takes bones, then slots with their attachments, then animations, since each step looks up
 * names from the ones before. Broken structure, such as a bone with an unknown parent, ends the
 * load with null, while unsupported parts are logged and skipped.
 */
#include "engine/skeleton/SkeletonData.h"

#include <charconv>

#include <rapidjson/document.h>

#include "engine/base/JsonText.h"
#include "engine/base/Log.h"
#include "engine/storage/Files.h"

namespace engine {
namespace {

using Json = rapidjson::Value;

constexpr int kNone = SkeletonData::kNone;

// A value that is absent or of the wrong type reads as empty, or as its default.

const Json& member(const Json& object, const char* name) {
    static const Json kNull;
    const Json* found = memberOf(object, name);
    return found ? *found : kNull;
}

Json::ConstArray elements(const Json& value) {
    static const Json kEmpty(rapidjson::kArrayType);
    return (value.IsArray() ? value : kEmpty).GetArray();
}

Json::ConstObject members(const Json& value) {
    static const Json kEmpty(rapidjson::kObjectType);
    return (value.IsObject() ? value : kEmpty).GetObject();
}

std::string_view text(const Json& value, std::string_view fallback = {}) {
    return value.IsString() ? value.GetString() : fallback;
}

float number(const Json& value, float fallback = 0) {
    // A double beyond the float range has no defined conversion, so the value is limited first:
    // 1e300 reads as 1e6.
    constexpr double kLargest = 1e6;
    return value.IsNumber() ? static_cast<float>(std::clamp(value.GetDouble(), -kLargest, kLargest))
                            : fallback;
}

Timeline<2>::Value pairOf(const Json& key, float fallback) {
    return {number(member(key, "x"), fallback), number(member(key, "y"), fallback)};
}

Timeline<4>::Value colorOf(const Json& object) {
    const std::string_view digits = text(member(object, "color"));
    std::uint32_t rgba = 0xFFFFFFFF;
    // Red is the highest byte: "ff800040" gives 255, 128, 0 and 64. When there are no digits to
    // read, from_chars leaves the opaque white in place.
    std::from_chars(digits.data(), digits.data() + digits.size(), rgba, 16);
    const auto channel = [rgba](int shift) { return static_cast<float>(rgba >> shift & 0xFF); };
    return {channel(24), channel(16), channel(8), channel(0)};
}

Placement placementOf(const Json& object) {
    return {{number(member(object, "x")), number(member(object, "y"))},
            number(member(object, "rotation")),
            {number(member(object, "scaleX"), 1), number(member(object, "scaleY"), 1)}};
}

Curve curveOf(const Json& key) {
    const Json& curve = member(key, "curve");
    if (text(curve) == "stepped") return {Curve::Kind::Stepped};
    if (elements(curve).Size() != 4) return {};
    return {Curve::Kind::Bezier, {number(curve[0]), number(curve[1]), number(curve[2]), number(curve[3])}};
}

template <class Named>
int indexOf(const std::vector<Named>& list, std::string_view name) {
    const auto found = std::ranges::find(list, name, &Named::name);
    return found == list.end() ? kNone : static_cast<int>(found - list.begin());
}

template <std::size_t Channels, class ReadValue>
void readKeys(const Json& keys, Timeline<Channels>& timeline, ReadValue readValue) {
    for (const Json& key : elements(keys)) {
        timeline.keys.push_back({number(member(key, "time")), readValue(key), curveOf(key)});
    }
    // Timeline::at searches by time and so needs ascending keys. The sort is stable, so of two
    // keys at one time the later in the file takes over from there.
    std::ranges::stable_sort(timeline.keys, {}, &Timeline<Channels>::Key::time);
}

/// A bone turns from key to key by the shorter way round.
void unwind(Timeline<1>& angles) {
    // Each angle is moved by whole turns to lie within 180 degrees of the one before, which has
    // been moved itself: 170 then -170 becomes 170 then 190, a turn of 20 rather than 340.
    for (std::size_t i = 1; i < angles.keys.size(); ++i) {
        const float before = angles.keys[i - 1].value[0];
        float& angle = angles.keys[i].value[0];
        angle = before + std::remainder(angle - before, 360.f);
    }
}

// Fills one SkeletonData from a parsed document. After a false from read the data may be half
// filled, and load discards it.
class Reader {
public:
    Reader(const std::string& path, SkeletonData& data) : path_(path), data_(data) {}

    bool read(const Json& root) {
        if (!readBones(member(root, "bones")) || !readSlots(root)) return false;
        for (const auto& [name, animation] : members(member(root, "animations"))) {
            readAnimation(name.GetString(), animation);
        }
        for (const auto& [name, section] : members(root)) {
            constexpr std::array kKnown{"skeleton", "bones", "slots", "skins", "animations"};
            if (std::ranges::find(kKnown, text(name)) == kKnown.end()) skip(name);
        }
        return true;
    }

private:
    void skip(const Json& name) const { log::warning("{}: skipped \"{}\"", path_, text(name)); }

    bool readBones(const Json& bones) {
        for (const Json& bone : elements(bones)) {
            const std::string_view parentName = text(member(bone, "parent"));
            const int parent = indexOf(data_.bones, parentName);
            // The search covers just the bones read so far, so a parent listed later fails too.
            // This keeps a parent's index below its child's, which lets Skeleton pose the bones in
            // one pass.
            if (parent == kNone && !parentName.empty()) return false;
            data_.bones.push_back({std::string(text(member(bone, "name"))), parent, placementOf(bone)});
        }
        return !data_.bones.empty();
    }

    bool readSlots(const Json& root) {
        const Json& skin = member(member(root, "skins"), "default");
        for (const Json& json : elements(member(root, "slots"))) {
            SkeletonData::Slot slot{std::string(text(member(json, "name"))),
                                    indexOf(data_.bones, text(member(json, "bone"))), colorOf(json),
                                    text(member(json, "blend")) == "additive"};
            // Drawing indexes boneToScene_ with this value unchecked, so a slot without a known
            // bone fails the whole load.
            if (slot.bone == kNone) return false;
            for (const auto& [name, attachment] : members(member(skin, slot.name.c_str()))) {
                readAttachment(name, attachment, slot);
            }
            // Looked up after the attachments are in; a missing or skipped one gives kNone, and
            // the slot starts out showing nothing.
            slot.attachment = indexOf(slot.attachments, text(member(json, "attachment")));
            data_.slots.push_back(std::move(slot));
        }
        return true;
    }

    void readAttachment(const Json& name, const Json& json, SkeletonData::Slot& slot) const {
        const auto region = data_.atlas.find(text(member(json, "path"), text(name)));
        if (text(member(json, "type"), "region") != "region" || region == data_.atlas.end()) {
            return skip(name);
        }
        const Size pixels = region->second.size();
        const Size size{number(member(json, "width"), pixels.width),
                        number(member(json, "height"), pixels.height)};
        // Stretches the region to the wanted size and puts its centre on the origin: 100 by 50
        // pixels shown at 200 by 50 get scales 2 and 1 and an offset of -100, -25, so the corner
        // (100, 50) lands on (100, 25).
        const Transform centred{size.width / pixels.width, 0, 0, size.height / pixels.height, -size.width / 2,
                                -size.height / 2};
        // The image pointer stays valid because std::map does not move its elements when others
        // are added.
        slot.attachments.push_back(
            {name.GetString(), &region->second, placementOf(json).transform() * centred});
    }

    void readAnimation(const std::string& name, const Json& json) {
        Animation& animation = data_.animations[name];
        animation.name = name;
        // One entry for every bone and slot, even those without keys, since drawing indexes these
        // lists by bone and slot number.
        animation.bones.resize(data_.bones.size());
        animation.slots.resize(data_.slots.size());
        for (const auto& [section, targets] : members(json)) {
            if (section != "bones" && section != "slots") {
                skip(section);
                continue;
            }
            for (const auto& [target, timelines] : members(targets)) {
                for (const auto& [kind, keys] : members(timelines)) {
                    const bool known = section == "bones"
                                           ? readBoneKeys(animation, text(target), text(kind), keys)
                                           : readSlotKeys(animation, text(target), text(kind), keys);
                    if (!known) skip(kind);
                    // The duration is the latest key time of all timelines, skipped ones included:
                    // last keys at 1.2 and 1.5 give 1.5.
                    for (const Json& key : elements(keys)) {
                        animation.duration = std::max(animation.duration, number(member(key, "time")));
                    }
                }
            }
        }
    }

    bool readBoneKeys(Animation& animation, std::string_view name, std::string_view kind,
                      const Json& keys) const {
        const int index = indexOf(data_.bones, name);
        if (index == kNone) return false;
        Animation::BoneTimelines& bone = animation.bones[index];
        if (kind == "rotate") {
            readKeys(keys, bone.rotate,
                     [](const Json& key) { return std::array{number(member(key, "angle"))}; });
            // Comes after readKeys, since neighbours must already be in time order.
            unwind(bone.rotate);
        } else if (kind == "translate") {
            readKeys(keys, bone.translate, [](const Json& key) { return pairOf(key, 0); });
        } else if (kind == "scale") {
            readKeys(keys, bone.scale, [](const Json& key) { return pairOf(key, 1); });
        } else {
            return false;
        }
        return true;
    }

    bool readSlotKeys(Animation& animation, std::string_view name, std::string_view kind,
                      const Json& keys) const {
        const int index = indexOf(data_.slots, name);
        if (index == kNone) return false;
        Animation::SlotTimelines& slot = animation.slots[index];
        if (kind == "color") {
            readKeys(keys, slot.color, colorOf);
        } else if (kind == "attachment") {
            readKeys(keys, slot.attachment, [&](const Json& key) {
                // A key with no known name gives -1, which is kNone and hides the slot until the
                // next key.
                const int attachment = indexOf(data_.slots[index].attachments, text(member(key, "name")));
                return std::array{static_cast<float>(attachment)};
            });
            // Blending indices would show unrelated pictures: halfway from 0 to 2 lies 1.
            for (auto& key : slot.attachment.keys) key.curve.kind = Curve::Kind::Stepped;
        } else {
            return false;
        }
        return true;
    }

    const std::string& path_;
    SkeletonData& data_;
};

}  // namespace

// Scales first, then rotates, then moves. With scale (2, 1), rotation 90 and position (5, 0), the
// point (1, 0) goes to (2, 0), then (0, 2) and at last (5, 2). A rotation of zero skips the
// trigonometry.
Transform Placement::transform() const {
    const float sine = rotation == 0 ? 0 : std::sin(rotation * kRadiansPerDegree);
    const float cosine = rotation == 0 ? 1 : std::cos(rotation * kRadiansPerDegree);
    return {cosine * scale.x, sine * scale.x, -sine * scale.y, cosine * scale.y, position.x, position.y};
}

std::unique_ptr<SkeletonData> SkeletonData::load(Files& files, const std::string& path) {
    const auto source = readFile(files.locate(path + ".json").value_or(""));
    rapidjson::Document json;
    // The iterative parser keeps its state off the call stack, so deeply nested input does not use
    // that stack up.
    if (!source || json.Parse<rapidjson::kParseIterativeFlag>(source->c_str()).HasParseError()) {
        return nullptr;
    }
    auto data = std::make_unique<SkeletonData>();
    data->atlas = readSkeletonAtlas(files, path + ".atlas");
    // An empty atlas is accepted only when there are no slots to draw.
    if (!Reader(path, *data).read(json) || (data->atlas.empty() && !data->slots.empty())) return nullptr;
    return data;
}

}  // namespace engine
