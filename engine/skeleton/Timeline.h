// Values that an animation sets at given times, and how they pass from one to the next.
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace engine {

struct Curve {
    enum class Kind { Linear, Stepped, Bezier };

    Kind kind = Kind::Linear;
    std::array<float, 4> controls{};  ///< x1, y1, x2, y2.

    /// How far the value has come when this fraction of the time has passed.
    float progress(float time) const;
};

template <std::size_t Channels>
struct Timeline {
    using Value = std::array<float, Channels>;

    struct Key {
        float time;
        Value value;
        Curve curve;  ///< Towards the next key.
    };

    std::vector<Key> keys;

    /// Before the first key the value is `setup`.
    Value at(float time, const Value& setup) const {
        const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
        if (next == keys.begin()) return setup;
        const Key& last = *std::prev(next);
        if (next == keys.end()) return last.value;
        const float progress = last.curve.progress((time - last.time) / (next->time - last.time));
        Value value = last.value;
        for (std::size_t i = 0; i < Channels; ++i) value[i] += (next->value[i] - value[i]) * progress;
        return value;
    }
};

}  // namespace engine
