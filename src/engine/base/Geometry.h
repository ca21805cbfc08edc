// Points, sizes, rectangles and transforms, with the origin bottom-left and y up.
#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

/// Any plain number where a coordinate is wanted, so that layouts can write {x + 20, row * 36} without casts.
template <class T>
concept Number = std::is_arithmetic_v<T>;

struct Vec2 {
    float x = 0, y = 0;

    constexpr Vec2() = default;
    constexpr Vec2(Number auto x_, Number auto y_) : x(static_cast<float>(x_)), y(static_cast<float>(y_)) {}

    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Vec2 operator*(Vec2 other) const { return {x * other.x, y * other.y}; }
    constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
    constexpr bool operator==(const Vec2&) const = default;

    float length() const { return std::sqrt(x * x + y * y); }
};

struct Size {
    float width = 0, height = 0;

    constexpr Size() = default;
    constexpr Size(Number auto width_, Number auto height_)
        : width(static_cast<float>(width_)), height(static_cast<float>(height_)) {}

    /// The point at fractions of the width and the height.
    constexpr Vec2 at(Vec2 fraction) const { return {width * fraction.x, height * fraction.y}; }
    constexpr Vec2 centre() const { return {width / 2, height / 2}; }
    constexpr Size operator*(float factor) const { return {width * factor, height * factor}; }
    constexpr bool operator==(const Size&) const = default;
};

struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    constexpr Rect() = default;
    constexpr Rect(Vec2 origin_, Size size_) : x(origin_.x), y(origin_.y), width(size_.width), height(size_.height) {}
    constexpr Rect(Number auto x_, Number auto y_, Number auto width_, Number auto height_)
        : Rect(Vec2(x_, y_), Size(width_, height_)) {}

    static constexpr Rect centredOn(Vec2 point, Size extent) { return {point - extent.centre(), extent}; }

    constexpr Vec2 origin() const { return {x, y}; }
    constexpr Size size() const { return {width, height}; }
    constexpr Vec2 centre() const { return origin() + size().centre(); }
    constexpr float right() const { return x + width; }
    constexpr float top() const { return y + height; }
    constexpr bool empty() const { return width <= 0 || height <= 0; }
    constexpr bool operator==(const Rect&) const = default;

    /// Edges count as inside, here and in intersects().
    constexpr bool contains(Vec2 point) const {
        return point.x >= x && point.x <= right() && point.y >= y && point.y <= top();
    }
    constexpr bool intersects(const Rect& other) const {
        return x <= other.right() && other.x <= right() && y <= other.top() && other.y <= top();
    }
    constexpr Rect intersection(const Rect& other) const {
        const float left = std::max(x, other.x), bottom = std::max(y, other.y);
        return {left, bottom, std::max(0.f, std::min(right(), other.right()) - left),
                std::max(0.f, std::min(top(), other.top()) - bottom)};
    }
};

/// The affine map (x, y) -> (a x + c y + tx, b x + d y + ty).
struct Transform {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    /// Scales, then rotates clockwise, then moves.
    static Transform of(Vec2 offset, float degrees = 0, Vec2 scale = {1, 1});

    constexpr Vec2 apply(Vec2 point) const { return {a * point.x + c * point.y + tx, b * point.x + d * point.y + ty}; }
    /// The upright box around the mapped rectangle.
    Rect apply(const Rect& rect) const;
    /// Applies `inner` first.
    constexpr Transform operator*(const Transform& inner) const {
        const Vec2 offset = apply(Vec2(inner.tx, inner.ty));
        return {a * inner.a + c * inner.b,
                b * inner.a + d * inner.b,
                a * inner.c + c * inner.d,
                b * inner.c + d * inner.d,
                offset.x,
                offset.y};
    }
    /// A collapsed transform has no inverse; that of one sends every point far outside any node.
    Transform inverse() const;
};

/// Every screen is laid out in these points, which are stretched per axis to the window.
inline constexpr Size kDesignSize{800, 480};

namespace anchor {
inline constexpr Vec2 kTopLeft{0, 1}, kTop{0.5, 1}, kTopRight{1, 1};
inline constexpr Vec2 kLeft{0, 0.5}, kCentre{0.5, 0.5}, kRight{1, 0.5};
inline constexpr Vec2 kBottomLeft{0, 0}, kBottom{0.5, 0}, kBottomRight{1, 0};
} // namespace anchor

constexpr float radians(float degrees) {
    return degrees * std::numbers::pi_v<float> / 180;
}

constexpr Vec2 lerp(Vec2 from, Vec2 to, float fraction) {
    return from + (to - from) * fraction;
}

inline float distance(Vec2 from, Vec2 to) {
    return (to - from).length();
}

} // namespace engine
