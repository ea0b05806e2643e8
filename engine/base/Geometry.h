// Points, sizes, rectangles, colours and affine transforms. The origin is bottom left and y points up.
#pragma once

#include <cmath>
#include <cstdint>

namespace engine {

struct Vec2 {
    float x = 0;
    float y = 0;

    constexpr Vec2() = default;

    /// Layouts mix whole numbers, loop counters and floats freely.
    template <class X, class Y>
    constexpr Vec2(X atX, Y atY) : x(static_cast<float>(atX)), y(static_cast<float>(atY)) {}

    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr bool operator==(const Vec2&) const = default;

    float length() const { return std::hypot(x, y); }
};

struct Size {
    float width = 0;
    float height = 0;

    constexpr Size() = default;

    template <class Width, class Height>
    constexpr Size(Width w, Height h) : width(static_cast<float>(w)), height(static_cast<float>(h)) {}

    constexpr Vec2 centre() const { return {width / 2, height / 2}; }
    constexpr bool operator==(const Size&) const = default;
};

struct Rect {
    Vec2 origin;
    Size size;

    constexpr Vec2 centre() const { return origin + size.centre(); }
    constexpr bool contains(Vec2 point) const {
        return point.x >= origin.x && point.x <= origin.x + size.width && point.y >= origin.y &&
               point.y <= origin.y + size.height;
    }
};

struct Color {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;

    constexpr bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{255, 255, 255};
inline constexpr Color kBlack{0, 0, 0};
inline constexpr Color kGray{166, 166, 166};

inline constexpr float kRadiansPerDegree = 3.14159265f / 180;

/// Takes (x, y) to (a x + c y + tx, b x + d y + ty).
struct Transform {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static constexpr Transform translation(Vec2 offset) { return {1, 0, 0, 1, offset.x, offset.y}; }
    static constexpr Transform scaling(Vec2 factors) { return {factors.x, 0, 0, factors.y}; }

    constexpr Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }

    /// `inner` first, then this.
    constexpr Transform operator*(const Transform& inner) const {
        const Vec2 origin = apply({inner.tx, inner.ty});
        return {a * inner.a + c * inner.b,
                b * inner.a + d * inner.b,
                a * inner.c + c * inner.d,
                b * inner.c + d * inner.d,
                origin.x,
                origin.y};
    }

    /// Of a transform that flattens the plane, one whose points lie in no rectangle.
    Transform inverse() const;

    /// The smallest upright rectangle around the transformed one.
    Rect bounds(const Rect& rect) const;
};

}  // namespace engine
