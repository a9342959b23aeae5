#pragma once
// Draws the frame's meshes: opaque ones grouped by mesh (one instanced draw per mesh), then
// transparent ones back to front, in runs of the same mesh.

#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/desktop/GlMesh.h"
#include "engine/desktop/GlProgram.h"
#include "engine/desktop/RenderList.h"

namespace eng::desktop {

class MeshPass {
 public:
  MeshPass() = default;
  MeshPass(const MeshPass&) = delete;
  MeshPass& operator=(const MeshPass&) = delete;
  ~MeshPass();

  bool Init(std::string& error);
  void DrawOpaque(const RenderList& list, const CameraView& camera, RenderStats& stats);
  void DrawTransparent(const RenderList& list, const CameraView& camera, RenderStats& stats);
  // Forgets GPU copies of custom meshes nobody holds any more.
  void DropUnusedCustomMeshes();

 private:
  struct CustomEntry {
    std::weak_ptr<const MeshData> source;
    uint32_t version = 0;
    std::unique_ptr<GlMesh> mesh;
  };
  struct Batch {
    const GlMesh* mesh;
    size_t first;  // index into instances_
    int count;
  };

  const GlMesh* MeshFor(const MeshDraw& draw);
  void SetFrameUniforms(const RenderList& list, const CameraView& camera);
  void Submit(const std::vector<Batch>& batches, RenderStats& stats);

  GlProgram program_;
  std::array<GlMesh, kBuiltInShapeCount> shapes_;
  std::map<const MeshData*, CustomEntry> custom_;
  GLuint instanceBuffer_ = 0;
  size_t instanceCapacity_ = 0;  // in instances
  std::vector<MeshInstance> instances_;
  struct Ordered {
    const GlMesh* mesh;
    const MeshDraw* draw;
    float distance;  // from the camera, metres
    int rank;        // batches of lower rank draw first
  };
  std::vector<Ordered> order_;
};

}  // namespace eng::desktop
