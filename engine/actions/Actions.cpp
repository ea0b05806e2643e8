/*
 * Builds every action from three behaviours: Tween for one timed motion, Sequence for steps in
 * order and Repeat for loops. Each advance takes the frame's seconds and returns either nothing,
 * while still running, or the time it did not use, which the enclosing behaviour hands on. A
 * finished behaviour has reset itself, which is what lets Repeat run it again. The factories below
 * mostly supply a begin function that reads the node's state when the motion starts, not when the
 * action is made.
 */
#include "engine/actions/Actions.h"

#include <algorithm>

#include "engine/scene/Node.h"

namespace engine {
namespace {

class Tween final : public Action::Behaviour {
public:
    Tween(float seconds, Ease ease, std::function<Motion(Node&)> begin)
        : duration_(seconds > 0 ? seconds : 0), ease_(ease), begin_(std::move(begin)) {}

    std::optional<float> advance(ActionRun& run, float seconds) override {
        // Begins on the first advance of each run, so a repeated tween starts from where the node
        // is by then.
        if (!motion_) motion_ = begin_(run.target);
        elapsed_ += seconds;
        // A duration of 0 fails this test at once, so such a tween finishes in its first advance.
        if (elapsed_ < duration_ - kTimeTolerance) {
            motion_(eased(ease_, static_cast<float>(elapsed_ / duration_)));
            return std::nullopt;
        }
        // The last call gets exactly 1 rather than an eased value, so the node lands on its
        // target. Taking the motion out makes the next run begin afresh.
        std::exchange(motion_, nullptr)(1);
        // A tween of 0.5 s that has reached 0.53 s hands on 0.03 s. The tolerance can end it
        // slightly early, and the maximum keeps the rest from going negative.
        return static_cast<float>(std::max(0.0, std::exchange(elapsed_, 0) - duration_));
    }

private:
    double duration_;
    double elapsed_ = 0;
    Ease ease_;
    std::function<Motion(Node&)> begin_;
    Motion motion_;
};

class Sequence final : public Action::Behaviour {
public:
    explicit Sequence(std::vector<Action> steps) : steps_(std::move(steps)) {}

    std::optional<float> advance(ActionRun& run, float seconds) override {
        for (; current_ < steps_.size(); ++current_) {
            const auto rest = steps_[current_].advance(run, seconds);
            // The step index stays put, so the next frame resumes the same step. After a stop, no
            // later step may run.
            if (!rest || run.stopped) return std::nullopt;
            seconds = *rest;
        }
        current_ = 0;
        return seconds;
    }

private:
    std::vector<Action> steps_;
    std::size_t current_ = 0;
};

class Repeat final : public Action::Behaviour {
public:
    /// Without `times` it never ends.
    Repeat(Action action, std::optional<int> times) : action_(std::move(action)), times_(times) {}

    std::optional<float> advance(ActionRun& run, float seconds) override {
        // With 0 times the loop is skipped and all the time is handed back. A counted action of no
        // length does all its passes within one frame.
        while (!times_ || done_ < *times_) {
            const auto rest = action_.advance(run, seconds);
            if (!rest || run.stopped) return std::nullopt;
            // An endless action of no length runs once a frame.
            if (!times_ && *rest >= seconds) return std::nullopt;
            if (times_) ++done_;
            // A long frame can hold several passes: 0.05 s over an action of 0.02 s completes two
            // and puts 0.01 s into the third.
            seconds = *rest;
        }
        done_ = 0;
        return seconds;
    }

private:
    Action action_;
    std::optional<int> times_;
    int done_ = 0;
};

Vec2 mix(Vec2 from, Vec2 to, float t) {
    return {std::lerp(from.x, to.x, t), std::lerp(from.y, to.y, t)};
}

// Adding a half before the cut to an integer rounds to the nearest: halfway from 0 to 255 gives
// 128. The clamp keeps the value in a byte if an ease goes outside 0 to 1.
std::uint8_t mix(std::uint8_t from, std::uint8_t to, float t) {
    return static_cast<std::uint8_t>(
        std::clamp(static_cast<float>(from) + 0.5f + static_cast<float>(to - from) * t, 0.f, 255.f));
}

}  // namespace

Action tween(float seconds, Ease ease, std::function<Motion(Node&)> begin) {
    return Action(std::make_unique<Tween>(seconds, ease, std::move(begin)));
}

Action moveTo(float seconds, Vec2 position, Ease ease) {
    return jumpTo(seconds, position, 0, ease);
}

Action moveBy(float seconds, Vec2 offset, Ease ease) {
    return tween(seconds, ease, [offset](Node& node) {
        // Each call adds only the progress made since the last one. For an offset of 100, progress
        // of 0.25, 0.6 and 1 adds 25, 35 and 40.
        return [&node, offset, last = 0.f](float t) mutable {
            node.setPosition(node.position() + offset * (t - std::exchange(last, t)));
        };
    });
}

Action jumpTo(float seconds, Vec2 position, float height, Ease ease) {
    return tween(seconds, ease, [position, height](Node& node) {
        return [&node, from = node.position(), position, height](float t) {
            // The added height is 0 at both ends and greatest halfway: for a height of 40, 4 * 40
            // * 0.5 * 0.5 is 40.
            node.setPosition(mix(from, position, t) + Vec2{0, 4 * height * t * (1 - t)});
        };
    });
}

Action scaleTo(float seconds, float scale, Ease ease) {
    return scaleTo(seconds, {scale, scale}, ease);
}

Action scaleTo(float seconds, Vec2 scale, Ease ease) {
    return tween(seconds, ease, [scale](Node& node) {
        return [&node, from = node.scale(), scale](float t) { node.setScale(mix(from, scale, t)); };
    });
}

Action rotateTo(float seconds, float degrees, Ease ease) {
    return tween(seconds, ease, [degrees](Node& node) {
        // The remainder lies between -180 and 180. From 350 to 10 the difference of -340 becomes
        // 20, so the motion runs from -10, the same angle as 350, up to 10.
        const float turn = std::remainder(degrees - node.rotation(), 360.f);
        return [&node, degrees, turn](float t) { node.setRotation(degrees - turn * (1 - t)); };
    });
}

Action rotateBy(float seconds, float degrees, Ease ease) {
    return tween(seconds, ease, [degrees](Node& node) {
        // Dropping whole turns at the start keeps the angle from growing without limit when the
        // action repeats forever.
        return [&node, from = std::fmod(node.rotation(), 360.f), degrees](float t) {
            node.setRotation(from + degrees * t);
        };
    });
}

Action turnYTo(float seconds, float degrees) {
    return tween(seconds, Ease::Linear, [degrees](Node& node) {
        // Unlike rotateTo, this goes straight between the two values, so 350 to 10 turns back
        // through 340 degrees.
        return [&node, from = node.turnY(), degrees](float t) { node.setTurnY(std::lerp(from, degrees, t)); };
    });
}

Action fadeTo(float seconds, std::uint8_t opacity, Ease ease) {
    return tween(seconds, ease, [opacity](Node& node) {
        return [&node, from = node.opacity(), opacity](float t) { node.setOpacity(mix(from, opacity, t)); };
    });
}

Action fadeIn(float seconds) {
    return fadeTo(seconds, 255);
}

Action fadeOut(float seconds) {
    return fadeTo(seconds, 0);
}

Action tintTo(float seconds, Color color) {
    return tween(seconds, Ease::Linear, [color](Node& node) {
        return [&node, from = node.color(), color](float t) {
            node.setColor({mix(from.r, color.r, t), mix(from.g, color.g, t), mix(from.b, color.b, t)});
        };
    });
}

Action delay(float seconds) {
    return tween(seconds, Ease::Linear, [](Node&) { return [](float) {}; });
}

Action call(std::function<void()> callback) {
    // The callback is copied into each motion, not moved, so that the action can call it again
    // when repeated.
    return tween(0, Ease::Linear,
                 [callback = std::move(callback)](Node&) { return [callback](float) { callback(); }; });
}

Action removal() {
    return tween(0, Ease::Linear, [](Node& node) { return [&node](float) { node.removeFromParent(); }; });
}

Action sequence(std::vector<Action> steps) {
    return Action(std::make_unique<Sequence>(std::move(steps)));
}

Action after(float seconds, std::function<void()> callback) {
    return sequence(delay(seconds), call(std::move(callback)));
}

Action repeat(Action action, int times) {
    return Action(std::make_unique<Repeat>(std::move(action), times));
}

Action repeatForever(Action action) {
    return Action(std::make_unique<Repeat>(std::move(action), std::nullopt));
}

}  // namespace engine
