/*
 * Builds, combines and inverts affine transforms stored as a 3x3 matrix with a separate
 * translation. Vectors are columns, so in a product the right-hand transform acts first.
 */
#include "engine/core/math.h"

namespace engine {

Affine Affine::TRS(Vec3 pos, Quat q, Vec3 s) {
  Affine a;
  float xx = q.x * q.x, yy = q.y * q.y, zz = q.z * q.z;
  float xy = q.x * q.y, xz = q.x * q.z, yz = q.y * q.z;
  float wx = q.w * q.x, wy = q.w * q.y, wz = q.w * q.z;
  float r[3][3] = {{1 - 2 * (yy + zz), 2 * (xy - wz), 2 * (xz + wy)},
                   {2 * (xy + wz), 1 - 2 * (xx + zz), 2 * (yz - wx)},
                   {2 * (xz - wy), 2 * (yz + wx), 1 - 2 * (xx + yy)}};
  for (int i = 0; i < 3; ++i) {
    // Scale multiplies whole columns, so it acts along the object's own axes before the rotation
    // turns them.
    a.m[i][0] = r[i][0] * s.x;
    a.m[i][1] = r[i][1] * s.y;
    a.m[i][2] = r[i][2] * s.z;
  }
  a.t = pos;
  return a;
}

Affine Affine::operator*(const Affine& b) const {
  Affine r;
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) r.m[i][j] = m[i][0] * b.m[0][j] + m[i][1] * b.m[1][j] + m[i][2] * b.m[2][j];
  // The translation of b must pass through this transform as a point, so that (A * b).Point(p)
  // equals A.Point(b.Point(p)).
  r.t = Point(b.t);
  return r;
}

Affine Affine::SafeInverse() const {
  const auto& a = m;
  float det = a[0][0] * (a[1][1] * a[2][2] - a[1][2] * a[2][1]) - a[0][1] * (a[1][0] * a[2][2] - a[1][2] * a[2][0]) +
              a[0][2] * (a[1][0] * a[2][1] - a[1][1] * a[2][0]);
  Affine r;
  if (std::fabs(det) > 1e-12f) {
    float inv = 1.0f / det;
    r.m[0][0] = (a[1][1] * a[2][2] - a[1][2] * a[2][1]) * inv;
    r.m[0][1] = (a[0][2] * a[2][1] - a[0][1] * a[2][2]) * inv;
    r.m[0][2] = (a[0][1] * a[1][2] - a[0][2] * a[1][1]) * inv;
    r.m[1][0] = (a[1][2] * a[2][0] - a[1][0] * a[2][2]) * inv;
    r.m[1][1] = (a[0][0] * a[2][2] - a[0][2] * a[2][0]) * inv;
    r.m[1][2] = (a[0][2] * a[1][0] - a[0][0] * a[1][2]) * inv;
    r.m[2][0] = (a[1][0] * a[2][1] - a[1][1] * a[2][0]) * inv;
    r.m[2][1] = (a[0][1] * a[2][0] - a[0][0] * a[2][1]) * inv;
    r.m[2][2] = (a[0][0] * a[1][1] - a[0][1] * a[1][0]) * inv;
  } else {
    // Singular (a zero scale somewhere): invert column by column, treating a collapsed
    // column as a collapsed row of the inverse. Exact for rotation times diagonal scale.
    for (int j = 0; j < 3; ++j) {
      float len2 = a[0][j] * a[0][j] + a[1][j] * a[1][j] + a[2][j] * a[2][j];
      // A column is a unit axis times its scale s, so dividing by the squared length leaves axis /
      // s, the matching row of the inverse: column (0, 2, 0) gives row (0, 0.5, 0).
      for (int i = 0; i < 3; ++i) r.m[j][i] = len2 > 1e-12f ? a[i][j] / len2 : 0.0f;
    }
  }
  // Solving p = M * x + t for x gives a translation of -(inverse M * t).
  Vec3 nt = r.Vector(t);
  r.t = {-nt.x, -nt.y, -nt.z};
  return r;
}

}  // namespace engine
