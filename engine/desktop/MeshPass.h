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
#include "engine/desktop/ViewCulling.h"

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
  using LampMask = uint8_t;  // bit i: the frame's lamp i reaches the mesh
  static_assert(kMaxPointLights <= 8);

  // Instances of one mesh with one kind of surface detail and pattern (each a shader variant),
  // lit by the lamps of `lamps`.
  struct Batch {
    const GlMesh* mesh;
    SurfaceDetail detail;
    bool patterned;
    size_t first;  // index into instances_
    int count;
    LampMask lamps;
  };

  // The lit program for this frame's shadow setting and a batch's lamp count, built on first
  // use; null (with the error logged once) if the driver refuses it.
  struct Variant {
    int key;
    std::unique_ptr<GlProgram> program;  // null: failed to build
  };
  const GlProgram* ProgramFor(const ShadowUniforms& shadows, const Batch& batch, int lamps);
  // Whether a draw joins the batch being filled: same mesh, detail and pattern, and reached by
  // lamps or not alike.
  bool FitsBatch(const GlMesh* mesh, const MeshDraw& draw, LampMask lamps) const;
  const GlMesh* MeshFor(const MeshDraw& draw);
  // The lamps the camera can see (their reach touches its view), nearest first.
  void PickLamps(const RenderList& list, const CameraView& camera, const ViewVolume& volume);
  LampMask LampsReaching(const BoundingSphere& bounds) const;
  void SetFrameUniforms(const GlProgram& program, const ShadowUniforms& shadows);
  void SetLampUniforms(const GlProgram& program, LampMask lamps, int slots);
  // The water's view of the ground: its heights as a texture (uploaded when the ground changes)
  // and where it lies.
  void SetGroundUniforms(const GlProgram& program, const GroundHeights& ground);
  void Upload();
  // Draws the batches with their programs; `frame` set: lit draws, otherwise the caller's
  // program (the shadow pass).
  void Submit(const std::vector<Batch>& batches, const ShadowUniforms* frame, RenderStats& stats);

  std::vector<Variant> variants_;
  GLuint groundTexture_ = 0;
  std::weak_ptr<const MeshData> groundSource_;
  uint32_t groundVersion_ = 0;
  std::vector<float> groundHeights_;  // upload scratch, kept for the next ground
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
    LampMask lamps;
  };
  std::vector<Ordered> order_;
  std::vector<Batch> batches_;
  std::vector<std::pair<float, const MeshDraw*>> sorted_;
  std::vector<const PointLightData*> lamps_;  // this frame's lamps in view, nearest first (at most kMaxPointLights)
};

}  // namespace eng::desktop
