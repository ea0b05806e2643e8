// The time of day as the game sees it. Unlike the frame clock it runs on in the background.
#pragma once

#include <cstdint>
#include <functional>

namespace engine::wallclock {

/// Whole seconds since the Unix epoch.
std::int64_t now();

/// Replaces the system's clock. An empty source brings it back.
void setSource(std::function<std::int64_t()> source);

}  // namespace engine::wallclock
