// The engine thread's one source of random numbers. Seeded by the system unless a test seeds it.
#pragma once

#include <cstdint>

namespace engine::random {

void seed(std::uint32_t value);

/// A uniform 32-bit number.
std::uint32_t next();

/// A number from 0 to `count` - 1, or 0 when `count` is not positive.
int below(int count);

float between(float low, float high);

}  // namespace engine::random
