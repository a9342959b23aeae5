#include "engine/desktop/MeshPass.h"

#include <algorithm>

#include "engine/desktop/FogUniforms.h"
#include "engine/desktop/MeshGeometry.h"
#include "engine/desktop/ShaderSources.h"

namespace eng::desktop {
namespace {

bool IsTransparent(const MeshDraw& draw) { return draw.look.color.a < 0.999f; }

MeshInstance ToInstance(const MeshDraw& draw) {
  const SurfaceLook& look = draw.look;
  const Vec4 pattern = look.patterned ? Vec4(look.patternOffset, look.patternScale) : Vec4(0.0f);
  return {draw.model, look.color, look.tint, Vec4(look.darken, look.emission, 0, 0), pattern};
}

}  // namespace

MeshPass::~MeshPass() {
  if (instanceBuffer_) glDeleteBuffers(1, &instanceBuffer_);
}

bool MeshPass::Init(std::string& error) {
  if (!program_.Build(shaders::kMeshVertex, shaders::kMeshFragment, error)) return false;
  for (int s = 0; s < kBuiltInShapeCount; ++s) shapes_[s].Upload(BuildShapeMesh(static_cast<MeshShape>(s)));
  glGenBuffers(1, &instanceBuffer_);
  return true;
}

const GlMesh* MeshPass::MeshFor(const MeshDraw& draw) {
  if (draw.shape != MeshShape::Custom) return &shapes_[static_cast<int>(draw.shape)];
  if (!draw.custom) return nullptr;
  CustomEntry& entry = custom_[draw.custom.get()];
  if (!entry.mesh || entry.source.expired() || entry.version != draw.custom->version) {
    if (!entry.mesh) entry.mesh = std::make_unique<GlMesh>();
    entry.mesh->Upload(*draw.custom);
    entry.source = draw.custom;
    entry.version = draw.custom->version;
  }
  return entry.mesh.get();
}

void MeshPass::DropUnusedCustomMeshes() {
  std::erase_if(custom_, [](const auto& item) { return item.second.source.expired(); });
}

void MeshPass::SetFrameUniforms(const RenderList& list, const CameraView& camera) {
  program_.Use();
  program_.Set("uViewProjection", camera.projection * camera.view);
  program_.Set("uCameraPosition", camera.position);
  const Lighting& light = list.lighting;
  program_.Set("uSunDirection", glm::normalize(light.sunDirection));
  program_.Set("uSunColor", light.sunColor * light.sunIntensity);
  program_.Set("uAmbient", light.ambient);
  program_.Set("uGroundAmbient", light.ambient * 0.55f);
  // The lights nearest the camera matter most on screen.
  std::vector<const PointLightData*> points;
  for (const PointLightData& p : light.points) points.push_back(&p);
  std::sort(points.begin(), points.end(), [&](const PointLightData* a, const PointLightData* b) {
    return glm::distance(a->position, camera.position) - a->range < glm::distance(b->position, camera.position) - b->range;
  });
  const int count = std::min<int>(static_cast<int>(points.size()), kMaxPointLights);
  Vec4 positions[kMaxPointLights];
  Vec3 colors[kMaxPointLights];
  for (int i = 0; i < count; ++i) {
    positions[i] = Vec4(points[i]->position, std::max(points[i]->range, 0.01f));
    colors[i] = points[i]->color * points[i]->intensity;
  }
  program_.Set("uPointCount", count);
  if (count > 0) {
    glUniform4fv(program_.Location("uPointPosition"), count, &positions[0].x);
    glUniform3fv(program_.Location("uPointColor"), count, &colors[0].x);
  }
  SetFogUniforms(program_, list.fog);
}

void MeshPass::Submit(const std::vector<Batch>& batches, RenderStats& stats) {
  if (instances_.empty()) return;
  glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
  const size_t bytes = instances_.size() * sizeof(MeshInstance);
  if (instances_.size() > instanceCapacity_) {
    instanceCapacity_ = std::max(instances_.size(), instanceCapacity_ * 2);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instanceCapacity_ * sizeof(MeshInstance)), nullptr,
                 GL_STREAM_DRAW);
  }
  glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), instances_.data());
  for (const Batch& b : batches) {
    b.mesh->DrawInstanced(instanceBuffer_, b.first * sizeof(MeshInstance), b.count);
    ++stats.drawCalls;
    stats.instances += b.count;
    stats.triangles += b.count * b.mesh->triangleCount();
  }
}

void MeshPass::DrawOpaque(const RenderList& list, const CameraView& camera, RenderStats& stats) {
  order_.clear();
  for (const MeshDraw& draw : list.meshes) {
    if (IsTransparent(draw) || !(draw.layerBit & camera.cullingMask)) continue;
    if (const GlMesh* mesh = MeshFor(draw)) {
      // Grounds (planes, height fields) cover the most pixels and hide the least: they go last.
      const int rank = draw.shape == MeshShape::Plane || draw.shape == MeshShape::Custom ? 1 : 0;
      order_.push_back({mesh, &draw, glm::distance(Vec3(draw.model[3]), camera.position), rank});
    }
  }
  // One batch per mesh; inside it near objects first, so hidden pixels fail the depth test early.
  std::sort(order_.begin(), order_.end(), [](const Ordered& a, const Ordered& b) {
    if (a.rank != b.rank) return a.rank < b.rank;
    return a.mesh != b.mesh ? a.mesh < b.mesh : a.distance < b.distance;
  });
  instances_.clear();
  std::vector<Batch> batches;
  for (const auto& [mesh, draw, distance, rank] : order_) {
    if (batches.empty() || batches.back().mesh != mesh) batches.push_back({mesh, instances_.size(), 0});
    instances_.push_back(ToInstance(*draw));
    ++batches.back().count;
  }
  SetFrameUniforms(list, camera);
  glEnable(GL_DEPTH_TEST);
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
  glEnable(GL_CULL_FACE);
  glFrontFace(GL_CW);  // the left-handed world keeps outward faces clockwise on screen
  Submit(batches, stats);
}

void MeshPass::DrawTransparent(const RenderList& list, const CameraView& camera, RenderStats& stats) {
  std::vector<std::pair<float, const MeshDraw*>> sorted;
  for (const MeshDraw& draw : list.meshes) {
    if (!IsTransparent(draw) || draw.look.color.a <= 0.002f || !(draw.layerBit & camera.cullingMask)) continue;
    sorted.emplace_back(glm::distance(Vec3(draw.model[3]), camera.position), &draw);
  }
  if (sorted.empty()) return;
  std::stable_sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
  instances_.clear();
  std::vector<Batch> batches;
  for (const auto& [distance, draw] : sorted) {
    const GlMesh* mesh = MeshFor(*draw);
    if (!mesh) continue;
    if (batches.empty() || batches.back().mesh != mesh) batches.push_back({mesh, instances_.size(), 0});
    instances_.push_back(ToInstance(*draw));
    ++batches.back().count;
  }
  SetFrameUniforms(list, camera);
  glEnable(GL_DEPTH_TEST);
  glDepthMask(GL_FALSE);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glEnable(GL_CULL_FACE);
  glFrontFace(GL_CW);
  Submit(batches, stats);
  glDepthMask(GL_TRUE);
}

}  // namespace eng::desktop
