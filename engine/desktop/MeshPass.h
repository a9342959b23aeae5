#pragma once
// Draws the frame's meshes: opaque ones grouped by mesh and surface detail (one instanced draw
// each), then transparent ones back to front, in runs of the same mesh and detail.

#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/desktop/GlMesh.h"
#include "engine/desktop/GlProgram.h"
#include "engine/desktop/RenderList.h"
#include "engine/desktop/ShadowPass.h"

namespace eng::desktop {

class MeshPass {
 public:
  MeshPass() = default;
  MeshPass(const MeshPass&) = delete;
  MeshPass& operator=(const MeshPass&) = delete;
  ~MeshPass();

  bool Init(std::string& error);
  // Opaque meshes the camera can see (frustum and the quality's view distance), lit by the sun
  // with `shadows`, the lamps and the sky.
  void DrawOpaque(const RenderList& list, const CameraView& camera, const ShadowUniforms& shadows, RenderStats& stats);
  void DrawTransparent(const RenderList& list, const CameraView& camera, const ShadowUniforms& shadows,
                       RenderStats& stats);
  // The shadow pass's casters: opaque meshes that cast shadows within the view distance, one
  // batch per mesh, uploaded once for every cascade. DrawCasters submits them with the program
  // and viewport the caller has set.
  void PrepareCasters(const RenderList& list, const CameraView& camera);
  void DrawCasters(RenderStats& stats);
  // Forgets GPU copies of custom meshes nobody holds any more.
  void DropUnusedCustomMeshes();

 private:
  struct CustomEntry {
    std::weak_ptr<const MeshData> source;
    uint32_t version = 0;
    std::unique_ptr<GlMesh> mesh;
  };
  // Instances of one mesh with one kind of surface detail (a per-draw uniform).
  struct Batch {
    const GlMesh* mesh;
    SurfaceDetail detail;
    size_t first;  // index into instances_
    int count;
  };

  // The lit program for this frame's shadow setting, built on first use; null
  // (with the error logged once) if the driver refuses it.
  struct Variant {
    int key;
    std::unique_ptr<GlProgram> program;  // null: failed to build
  };
  const GlProgram* ProgramFor(const ShadowUniforms& shadows);
  const GlMesh* MeshFor(const MeshDraw& draw);
  void SetFrameUniforms(const GlProgram& program, const ShadowUniforms& shadows);
  void Upload();
  // Draws the batches with their programs; `frame` set: lit draws, otherwise the caller's
  // program (the shadow pass).
  void Submit(const std::vector<Batch>& batches, const ShadowUniforms* frame, RenderStats& stats);

  std::vector<Variant> variants_;
  const RenderList* frameList_ = nullptr;
  const CameraView* frameCamera_ = nullptr;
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
  std::vector<Batch> batches_;
  std::vector<std::pair<float, const MeshDraw*>> sorted_;
  std::vector<const PointLightData*> lamps_;
};

}  // namespace eng::desktop
