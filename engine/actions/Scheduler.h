// The game's one clock: each frame it advances the timers, then the nodes that have something running.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/actions/Timer.h"
#include "engine/scene/Node.h"

namespace engine {

class Scheduler {
public:
    void advance(float seconds);

    /// How many frames have begun.
    std::uint64_t frame() const { return frame_; }

    /// Seconds that the clock has run.
    double time() const { return time_; }

private:
    friend class Node;
    friend class Timer;

    void add(Node& node) { nodes_.emplace_back(&node); }
    void add(std::shared_ptr<Timer::Wait> wait) { waits_.push_back(std::move(wait)); }

    std::vector<Handle<Node>> nodes_;
    std::vector<std::shared_ptr<Timer::Wait>> waits_;
    std::uint64_t frame_ = 0;
    double time_ = 0;
};

}  // namespace engine
