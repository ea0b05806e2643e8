// Particles as a property list describes them. It starts at once and removes itself when the last has died.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/scene/Node.h"

namespace engine {

class Image;
struct ParticleRecipe;

class ParticleSystem : public Node {
public:
    explicit ParticleSystem(const std::string& propertyList);

    NodeContent content() const override { return {.image = path_}; }

protected:
    void draw(DrawList& list, const Transform& toScene) override;
    void update(float seconds) override;

private:
    /// A value that changes evenly over a particle's life.
    struct Span {
        float start;
        float finish;

        float at(float progress) const { return start + (finish - start) * progress; }
    };

    struct Particle {
        float age;
        float lifespan;
        Vec2 origin;
        Vec2 velocity;
        Span size;
        Span rotation;
        std::array<Span, 4> color;
    };

    bool isEmitting() const;
    void emit(float seconds);
    Particle makeParticle() const;

    std::string path_;
    const ParticleRecipe* recipe_;
    const Image* image_;
    std::vector<Particle> particles_;
    float elapsed_ = 0;
    float owed_ = 0;  ///< The fraction of a particle that is due and not yet born.
};

}  // namespace engine
