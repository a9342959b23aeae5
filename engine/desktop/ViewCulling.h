#pragma once
// Which meshes a camera can see: a bounding sphere against the view frustum's six planes and the
// quality's view distance. Drawing less is what keeps a city inside the frame budget.

#include "engine/desktop/RenderList.h"

namespace eng::desktop {

struct BoundingSphere {
  Vec3 centre{0.0f};
  float radius = 0;
};

// Encloses a mesh drawn with `draw.model`: the built-in shapes fill the unit box around their
// origin; custom meshes (grounds with heights 0..1 above it) get twice that room.
BoundingSphere BoundsOf(const MeshDraw& draw);

class ViewVolume {
 public:
  // `maxDistance` 0: no distance limit.
  ViewVolume(const CameraView& camera, float maxDistance);
  bool Sees(const BoundingSphere& sphere) const;

 private:
  Vec4 planes_[6];  // inside where dot(xyz, p) + w >= 0, xyz of unit length
  Vec3 eye_;
  float maxDistance_;
};

}  // namespace eng::desktop
