/*
 * Every function here draws from one Mersenne Twister, built on first use, so each call moves on
 * the sequence that the others see.
 */
#include "engine/base/Random.h"

#include <random>

namespace engine::random {
namespace {

std::mt19937& generator() {
    static std::mt19937 instance{std::random_device{}()};
    return instance;
}

}  // namespace

void seed(std::uint32_t value) {
    generator().seed(value);
}

std::uint32_t next() {
    return static_cast<std::uint32_t>(generator()());
}

int below(int count) {
    // The test also keeps a count of 0 from dividing by zero.
    return count > 0 ? static_cast<int>(next() % static_cast<std::uint32_t>(count)) : 0;
}

float between(float low, float high) {
    return std::uniform_real_distribution<float>(0, 1)(generator()) * (high - low) + low;
}

}  // namespace engine::random
