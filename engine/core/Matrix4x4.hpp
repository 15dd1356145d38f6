#pragma once
// A 4x4 affine matrix for 3D poses, stored by columns: column 0..2 are the images of the x, y
// and z axes, column 3 is the translation. Points are columns: M * p.
#include "engine/core/Quaternion.hpp"
#include "engine/core/Vec.hpp"

namespace fg {

struct Matrix4x4 {
    float m[4][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};  // m[column][row]

    static constexpr Matrix4x4 Identity() { return {}; }

    constexpr float Get(int row, int column) const { return m[column][row]; }
    constexpr void Set(int row, int column, float value) { m[column][row] = value; }

    /// The first three rows of a column (the w row of an affine matrix adds nothing to it).
    constexpr Vec3 GetColumn(int column) const { return {m[column][0], m[column][1], m[column][2]}; }
    /// Sets the first three rows of a column; the w row becomes `w`.
    constexpr void SetColumn(int column, Vec3 v, float w) {
        m[column][0] = v.x;
        m[column][1] = v.y;
        m[column][2] = v.z;
        m[column][3] = w;
    }

    /// Translation, then rotation, then scale applied to a point: T * R * S.
    static constexpr Matrix4x4 TRS(Vec3 position, const Quaternion& rotation, Vec3 scale) {
        Matrix4x4 r;
        r.SetColumn(0, rotation * Vec3{scale.x, 0, 0}, 0);
        r.SetColumn(1, rotation * Vec3{0, scale.y, 0}, 0);
        r.SetColumn(2, rotation * Vec3{0, 0, scale.z}, 0);
        r.SetColumn(3, position, 1);
        return r;
    }

    constexpr Matrix4x4 operator*(const Matrix4x4& b) const {
        Matrix4x4 r;
        for (int c = 0; c < 4; ++c)
            for (int row = 0; row < 4; ++row) {
                float s = 0;
                for (int k = 0; k < 4; ++k) s += m[k][row] * b.m[c][k];
                r.m[c][row] = s;
            }
        return r;
    }

    /// Applies the matrix to a point (translation included).
    constexpr Vec3 MultiplyPoint(Vec3 p) const {
        return {m[0][0] * p.x + m[1][0] * p.y + m[2][0] * p.z + m[3][0],
                m[0][1] * p.x + m[1][1] * p.y + m[2][1] * p.z + m[3][1],
                m[0][2] * p.x + m[1][2] * p.y + m[2][2] * p.z + m[3][2]};
    }

    /// Applies the matrix to a direction (translation left out).
    constexpr Vec3 MultiplyVector(Vec3 v) const {
        return {m[0][0] * v.x + m[1][0] * v.y + m[2][0] * v.z, m[0][1] * v.x + m[1][1] * v.y + m[2][1] * v.z,
                m[0][2] * v.x + m[1][2] * v.y + m[2][2] * v.z};
    }
};

}  // namespace fg
