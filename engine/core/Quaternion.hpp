#pragma once
// A 3D rotation as a unit quaternion. Axes follow the engine's convention: x right, y up,
// z forward; angles are in degrees.
#include <cmath>

#include "engine/core/Vec.hpp"

namespace fg {

struct Quaternion {
    float x = 0, y = 0, z = 0, w = 1;

    constexpr Quaternion() = default;
    constexpr Quaternion(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}

    static constexpr Quaternion Identity() { return {0, 0, 0, 1}; }

    /// Composition: (a * b) applied to v is a applied to (b applied to v).
    constexpr Quaternion operator*(const Quaternion& b) const {
        return {w * b.x + x * b.w + y * b.z - z * b.y, w * b.y - x * b.z + y * b.w + z * b.x,
                w * b.z + x * b.y - y * b.x + z * b.w, w * b.w - x * b.x - y * b.y - z * b.z};
    }

    /// Rotates a vector.
    constexpr Vec3 operator*(Vec3 v) const {
        // v' = v + 2w (q x v) + 2 q x (q x v), with q the vector part.
        Vec3 q{x, y, z};
        Vec3 t = Vec3::Cross(q, v) * 2.0f;
        return v + t * w + Vec3::Cross(q, t);
    }

    constexpr bool operator==(const Quaternion&) const = default;

    static constexpr float Dot(const Quaternion& a, const Quaternion& b) {
        return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    }

    /// The opposite rotation. A zero quaternion (never a rotation) gives the identity.
    static constexpr Quaternion Inverse(const Quaternion& q) {
        float n = Dot(q, q);
        if (n <= 0) return Identity();
        return {-q.x / n, -q.y / n, -q.z / n, q.w / n};
    }

    /// Turn of `degrees` about `axis` (any length). A zero axis gives the identity.
    static Quaternion AngleAxis(float degrees, Vec3 axis) {
        Vec3 a = axis.Normalized();
        if (a == Vec3{}) return Identity();
        float half = degrees * 0.5f * (3.14159265358979f / 180.0f);
        float s = std::sin(half);
        return {a.x * s, a.y * s, a.z * s, std::cos(half)};
    }

    /// The rotation that turns +z onto `forward` and +y as near to `upwards` as it can.
    /// A zero forward gives the identity; an up parallel to forward picks another up.
    static Quaternion LookRotation(Vec3 forward, Vec3 upwards = {0, 1, 0}) {
        Vec3 f = forward.Normalized();
        if (f == Vec3{}) return Identity();
        Vec3 r = Vec3::Cross(upwards, f).Normalized();
        if (r == Vec3{}) {
            // Up is useless here: any axis not along forward still gives a valid frame.
            Vec3 alt = std::fabs(f.y) < 0.9f ? Vec3{0, 1, 0} : Vec3{1, 0, 0};
            r = Vec3::Cross(alt, f).Normalized();
        }
        Vec3 u = Vec3::Cross(f, r);
        return FromBasis(r, u, f);
    }

    /// The rotation whose images of x, y and z are the orthonormal columns r, u and f.
    static Quaternion FromBasis(Vec3 r, Vec3 u, Vec3 f) {
        float trace = r.x + u.y + f.z;
        Quaternion q;
        if (trace > 0) {
            float s = std::sqrt(trace + 1.0f) * 2.0f;
            q = {(u.z - f.y) / s, (f.x - r.z) / s, (r.y - u.x) / s, 0.25f * s};
        } else if (r.x > u.y && r.x > f.z) {
            float s = std::sqrt(1.0f + r.x - u.y - f.z) * 2.0f;
            q = {0.25f * s, (u.x + r.y) / s, (f.x + r.z) / s, (u.z - f.y) / s};
        } else if (u.y > f.z) {
            float s = std::sqrt(1.0f + u.y - r.x - f.z) * 2.0f;
            q = {(u.x + r.y) / s, 0.25f * s, (f.y + u.z) / s, (f.x - r.z) / s};
        } else {
            float s = std::sqrt(1.0f + f.z - r.x - u.y) * 2.0f;
            q = {(f.x + r.z) / s, (f.y + u.z) / s, 0.25f * s, (r.y - u.x) / s};
        }
        return q.Normalized();
    }

    Quaternion Normalized() const {
        float n = std::sqrt(Dot(*this, *this));
        return n > 0 ? Quaternion{x / n, y / n, z / n, w / n} : Identity();
    }

    /// Angle in degrees between two rotations (0 when they are the same rotation).
    static float Angle(const Quaternion& a, const Quaternion& b) {
        float d = std::fabs(Dot(a.Normalized(), b.Normalized()));
        if (d > 1.0f) d = 1.0f;
        return 2.0f * std::acos(d) * (180.0f / 3.14159265358979f);
    }
};

}  // namespace fg
