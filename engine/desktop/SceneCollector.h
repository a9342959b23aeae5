#pragma once
// Reads the world's render model (engine/render) into a RenderList and camera views each frame:
// mesh renderers with their materials' looks, lights, fog and sky, particles and line renderers.
// Keeps the GPU-side meshes the model's shapes need (capsules of other proportions, grounds).

#include <map>
#include <memory>
#include <vector>

#include "engine/desktop/RenderList.h"

namespace eng {
class World;
class Camera;
class MeshRenderer;
class LineRenderer;
class ParticleSystem;
struct HeightFieldData;
}  // namespace eng

namespace eng::desktop {

class SceneCollector {
 public:
  // Replaces the contents of `list`, the screen's `cameras` (in drawing order) and the cameras
  // drawing into named textures with this frame's.
  void Collect(World& world, RenderList& list, std::vector<CameraView>& cameras, std::vector<TextureView>& textureCameras);

 private:
  struct Ground {
    std::weak_ptr<const HeightFieldData> source;
    std::shared_ptr<const MeshData> mesh;
    int step = 1;     // height samples per vertex along each side
    int columns = 0;  // the mesh's vertices along x
    int rows = 0;     // along z
  };
  void AddMesh(const MeshRenderer& renderer, RenderList& list);
  // Keeps the widest height-field ground for the water's shallows.
  static void NoteGround(const MeshDraw& draw, const Ground& mesh, GroundHeights& ground);
  void AddLine(const LineRenderer& line, RenderList& list);
  void AddParticles(const ParticleSystem& system, RenderList& list) const;
  std::shared_ptr<const MeshData> CapsuleFor(float heightOverDiameter);
  // The ground's mesh from every `step`th height sample (every one where the grid does not divide).
  const Ground* GroundFor(const std::shared_ptr<const HeightFieldData>& heights, int step);

  std::vector<std::vector<Vec3>> sparePoints_;  // the point lists of last frame's lines, for reuse
  std::vector<Camera*> cameraOrder_;  // this frame's cameras in drawing order; kept for its capacity
  std::map<int, std::shared_ptr<const MeshData>> capsules_;  // by proportion in hundredths
  std::map<const HeightFieldData*, Ground> grounds_;
};

}  // namespace eng::desktop
