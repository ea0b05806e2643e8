// What a particle system's property list says.
#pragma once

#include <array>
#include <memory>
#include <string>

#include "engine/render/Image.h"

namespace engine {

struct ParticleRecipe {
    /// A value that differs from particle to particle.
    struct Varied {
        float mean = 0;
        float variance = 0;

        float pick() const;
    };

    /// Null when the file is missing or damaged.
    static std::unique_ptr<ParticleRecipe> load(Files& files, const std::string& path);

    std::string image;
    bool additive = false;
    float maxParticles = 0;
    float duration = 0;  ///< Of the emission; negative for ever.
    Varied lifespan;
    Varied angle;  ///< Anticlockwise from the right.
    Varied speed;
    Vec2 gravity;
    Vec2 spread;  ///< How far from the node a particle may be born.
    Varied startSize;
    Varied finishSize;  ///< A negative mean keeps the size.
    Varied startRotation;
    Varied finishRotation;
    std::array<Varied, 4> startColor;  ///< Red, green, blue and alpha, from 0 to 1.
    std::array<Varied, 4> finishColor;
};

}  // namespace engine
