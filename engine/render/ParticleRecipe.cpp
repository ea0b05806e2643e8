/*
 * Turns an XML property list into a particle recipe. The text is parsed, its outermost dictionary
 * is wrapped in a lookup by key, and the recipe is filled from that in one go. Absent or
 * unreadable numbers become zero, so only an unparsable file or a particle limit below one makes
 * loading fail.
 */
#include "engine/render/ParticleRecipe.h"

#include <algorithm>

#include <pugixml.hpp>

#include "engine/base/Random.h"
#include "engine/storage/Files.h"

namespace engine {
namespace {

constexpr float kMostParticles = 2000;
constexpr int kAdditiveDestination = 1;

class PropertyList {
public:
    explicit PropertyList(pugi::xml_node dictionary) : dictionary_(dictionary) {}

    // A property list writes a key element and then its value as the next sibling, so the search
    // walks the keys and steps over to the neighbour. An absent key gives an empty text, which
    // reads as zero or as an empty string.
    pugi::xml_text value(std::string_view key) const {
        for (const pugi::xml_node entry : dictionary_.children("key")) {
            if (key == entry.child_value()) return entry.next_sibling().text();
        }
        return {};
    }

    // Infinities and NaN become 0 as well, so that they cannot spread into positions and sizes.
    float number(std::string_view key) const {
        const float found = value(key).as_float();
        return std::isfinite(found) ? found : 0;
    }

    Vec2 vector(const std::string& key) const { return {number(key + "x"), number(key + "y")}; }

    // The channel goes after the word Variance: startColor with Red reads startColorRed and
    // startColorVarianceRed.
    ParticleRecipe::Varied varied(const std::string& key, const std::string& channel = {}) const {
        return {number(key + channel), number(key + "Variance" + channel)};
    }

    std::array<ParticleRecipe::Varied, 4> color(const std::string& key) const {
        return {varied(key, "Red"), varied(key, "Green"), varied(key, "Blue"), varied(key, "Alpha")};
    }

private:
    pugi::xml_node dictionary_;
};

}  // namespace

// A mean of 10 with a variance of 3 gives values from 7 to 13.
float ParticleRecipe::Varied::pick() const {
    return mean + variance * random::between(-1, 1);
}

std::unique_ptr<ParticleRecipe> ParticleRecipe::load(Files& files, const std::string& path) {
    pugi::xml_document document;
    if (!document.load_string(files.read(path).value_or("").c_str())) return nullptr;
    const PropertyList list(document.child("plist").child("dict"));
    // An absent limit reads as 0 and is refused here too.
    if (list.number("maxParticles") < 1) return nullptr;
    return std::make_unique<ParticleRecipe>(ParticleRecipe{
        .image = pathBeside(path, list.value("textureFileName").as_string()),
        .additive = list.value("blendFuncDestination").as_int() == kAdditiveDestination,
        .maxParticles = std::min(list.number("maxParticles"), kMostParticles),
        .duration = list.number("duration"),
        .lifespan = list.varied("particleLifespan"),
        .angle = list.varied("angle"),
        .speed = list.varied("speed"),
        .gravity = list.vector("gravity"),
        .spread = list.vector("sourcePositionVariance"),
        .startSize = list.varied("startParticleSize"),
        .finishSize = list.varied("finishParticleSize"),
        .startRotation = list.varied("rotationStart"),
        .finishRotation = list.varied("rotationEnd"),
        .startColor = list.color("startColor"),
        .finishColor = list.color("finishColor"),
    });
}

}  // namespace engine
