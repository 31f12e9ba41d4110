// Plane geometry and colour. The y axis points up, and angles are degrees, anticlockwise.
#pragma once

#include <cmath>
#include <cstdint>
#include <numbers>

namespace ostrel {

inline constexpr float kPi = std::numbers::pi_v<float>;
inline constexpr float kRadiansPerDegree = kPi / 180;

struct Vec2 {
    float x = 0;
    float y = 0;

    friend constexpr bool operator==(Vec2, Vec2) = default;
    friend constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Vec2 operator-(Vec2 a) { return {-a.x, -a.y}; }
    friend constexpr Vec2 operator*(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }
    friend constexpr Vec2 operator*(Vec2 a, float k) { return {a.x * k, a.y * k}; }
    friend constexpr Vec2 operator*(float k, Vec2 a) { return a * k; }
    friend constexpr Vec2 operator/(Vec2 a, float k) { return {a.x / k, a.y / k}; }
    constexpr Vec2& operator+=(Vec2 b) { return *this = *this + b; }
    constexpr Vec2& operator-=(Vec2 b) { return *this = *this - b; }

    float length() const { return std::sqrt(x * x + y * y); }
    // The zero vector stays zero.
    Vec2 normalised() const { return *this == Vec2{} ? Vec2{} : *this / length(); }
    float angle() const { return std::atan2(y, x) / kRadiansPerDegree; }
};

inline float distance(Vec2 a, Vec2 b) {
    return (b - a).length();
}
inline Vec2 direction(float degrees) {
    return {std::cos(degrees * kRadiansPerDegree), std::sin(degrees * kRadiansPerDegree)};
}

// Exactly `from` at 0 and exactly `to` at 1, so that what has arrived compares equal to its goal.
template <class T>
constexpr T mix(T from, T to, float t) {
    return t == 1 ? to : from + (to - from) * t;
}

// One step of a critically damped approach to `target`. The caller keeps `velocity` between steps.
float smoothApproach(float current, float target, float& velocity, float smoothSeconds, float stepSeconds);

struct Rect {
    Vec2 min;
    Vec2 max;

    constexpr Vec2 size() const { return max - min; }
    constexpr Vec2 centre() const { return (min + max) / 2; }
    constexpr bool contains(Vec2 p) const {
        return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y;
    }
};

// Maps one plane onto another: where the two unit vectors and the origin end up.
struct Affine {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin;

    // Scales, then turns, then moves.
    static Affine from(Vec2 position, float degrees = 0, Vec2 scale = {1, 1}) {
        const Vec2 turn = degrees == 0 ? Vec2{1, 0} : direction(degrees);
        return {turn * scale.x, Vec2{-turn.y, turn.x} * scale.y, position};
    }

    constexpr Vec2 vector(Vec2 v) const { return xAxis * v.x + yAxis * v.y; }
    constexpr Vec2 point(Vec2 p) const { return vector(p) + origin; }
    constexpr float determinant() const { return xAxis.x * yAxis.y - yAxis.x * xAxis.y; }
    // A plane squashed flat has no inverse; the result then maps everything to the origin.
    Affine inverse() const;

    friend constexpr Affine operator*(const Affine& outer, const Affine& inner) {
        return {outer.vector(inner.xAxis), outer.vector(inner.yAxis), outer.point(inner.origin)};
    }
};

// Channels run from 0 to 1; alpha is not premultiplied.
struct Colour {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    constexpr Colour withAlpha(float alpha) const { return {r, g, b, alpha}; }

    friend constexpr bool operator==(Colour, Colour) = default;
    friend constexpr Colour operator+(Colour p, Colour q) {
        return {p.r + q.r, p.g + q.g, p.b + q.b, p.a + q.a};
    }
    friend constexpr Colour operator-(Colour p, Colour q) {
        return {p.r - q.r, p.g - q.g, p.b - q.b, p.a - q.a};
    }
    friend constexpr Colour operator*(Colour p, Colour q) {
        return {p.r * q.r, p.g * q.g, p.b * q.b, p.a * q.a};
    }
    friend constexpr Colour operator*(Colour p, float k) { return {p.r * k, p.g * k, p.b * k, p.a * k}; }
};

// rgb(0xff8a24)
constexpr Colour rgb(std::uint32_t hex, float alpha = 1) {
    const auto channel = [hex](unsigned shift) { return static_cast<float>((hex >> shift) & 0xffU) / 255; };
    return {channel(16), channel(8), channel(0), alpha};
}

inline constexpr Colour kWhite{};

}  // namespace ostrel
