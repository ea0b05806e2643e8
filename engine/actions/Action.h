// Something that a node does over time. Actions.h has the factories; Node::run starts one.
#pragma once

#include <memory>
#include <optional>

namespace engine {

class Node;

/// Sixty frames of 1/60 s must add up to one second, whatever the rounding.
inline constexpr double kTimeTolerance = 1e-5;

/// One running of an action. A callback inside it may stop it, and then no later step runs.
struct ActionRun {
    Node& target;
    bool stopped = false;
};

class Action {
public:
    class Behaviour {
    public:
        virtual ~Behaviour() = default;

        /// Returns the time left over once finished, and is then ready to run again from its start.
        virtual std::optional<float> advance(ActionRun& run, float seconds) = 0;
    };

    explicit Action(std::unique_ptr<Behaviour> behaviour) : behaviour_(std::move(behaviour)) {}

    std::optional<float> advance(ActionRun& run, float seconds) { return behaviour_->advance(run, seconds); }

private:
    std::unique_ptr<Behaviour> behaviour_;
};

}  // namespace engine
