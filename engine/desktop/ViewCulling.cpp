#include "engine/desktop/ViewCulling.h"

namespace eng::desktop {

BoundingSphere BoundsOf(const MeshDraw& draw) {
  const Mat4& m = draw.model;
  // Half the sum of the axes' lengths reaches every corner of the transformed unit box, skewed or not.
  float radius = 0.5f * (glm::length(Vec3(m[0])) + glm::length(Vec3(m[1])) + glm::length(Vec3(m[2])));
  if (draw.shape == MeshShape::Custom) radius *= 2;
  return {Vec3(m[3]), radius};
}

ViewVolume::ViewVolume(const CameraView& camera, float maxDistance) : eye_(camera.position), maxDistance_(maxDistance) {
  // The frustum planes straight from the rows of the view-projection matrix.
  const Mat4 vp = camera.projection * camera.view;
  const Vec4 row0(vp[0][0], vp[1][0], vp[2][0], vp[3][0]);
  const Vec4 row1(vp[0][1], vp[1][1], vp[2][1], vp[3][1]);
  const Vec4 row2(vp[0][2], vp[1][2], vp[2][2], vp[3][2]);
  const Vec4 row3(vp[0][3], vp[1][3], vp[2][3], vp[3][3]);
  const Vec4 raw[6] = {row3 + row0, row3 - row0, row3 + row1, row3 - row1, row3 + row2, row3 - row2};
  for (int i = 0; i < 6; ++i) {
    const float length = glm::length(Vec3(raw[i]));
    planes_[i] = length > 0 ? raw[i] / length : Vec4(0, 0, 0, 1);
  }
}

bool ViewVolume::Sees(const BoundingSphere& sphere) const {
  if (maxDistance_ > 0 && glm::distance(sphere.centre, eye_) - sphere.radius > maxDistance_) return false;
  for (const Vec4& p : planes_) {
    if (glm::dot(Vec3(p), sphere.centre) + p.w < -sphere.radius) return false;
  }
  return true;
}

}  // namespace eng::desktop
