#include "engine/desktop/MeshPass.h"

#include <algorithm>
#include <string>

#include "engine/desktop/FogUniforms.h"
#include "engine/desktop/MeshGeometry.h"
#include "engine/desktop/ShaderSources.h"
#include "engine/desktop/ViewCulling.h"
#include "engine/services/Log.h"

namespace eng::desktop {
namespace {

constexpr const char* kVersionLine = "#version 330 core\n";

// The shadow atlas sits on this texture unit; unit 0 stays free for the passes' own textures.
constexpr int kShadowUnit = 1;

bool IsTransparent(const MeshDraw& draw) { return draw.look.color.a < 0.999f; }

MeshInstance ToInstance(const MeshDraw& draw) {
  const SurfaceLook& look = draw.look;
  const Vec4 pattern = look.patterned ? Vec4(look.patternOffset, look.patternScale) : Vec4(0.0f);
  return {draw.model, look.color, look.tint, Vec4(look.darken, look.emission, static_cast<float>(look.detail), 0),
          pattern};
}

// Grounds (planes, height fields) cover the most pixels and hide the least: they go last.
int RankOf(const MeshDraw& draw) { return draw.shape == MeshShape::Plane || draw.shape == MeshShape::Custom ? 1 : 0; }

Vec3 CameraForward(const CameraView& camera) {
  const Mat4 cameraToWorld = glm::inverse(camera.view);
  return glm::normalize(Vec3(cameraToWorld[2]));
}

}  // namespace

MeshPass::~MeshPass() {
  if (instanceBuffer_) glDeleteBuffers(1, &instanceBuffer_);
}

bool MeshPass::Init(std::string& error) {
  // The plainest variant now, so that a driver that cannot build the pass says so at start.
  auto plain = std::make_unique<GlProgram>();
  if (!plain->Build(shaders::kMeshVertex, (std::string(kVersionLine) + "#define CASCADES 0\n#define TAPS 1\n#define DETAILS 0\n" +
                                               shaders::kMeshFragmentBody).c_str(), error)) {
    return false;
  }
  variants_.push_back({0, std::move(plain)});
  for (int s = 0; s < kBuiltInShapeCount; ++s) shapes_[s].Upload(BuildShapeMesh(static_cast<MeshShape>(s)));
  glGenBuffers(1, &instanceBuffer_);
  return true;
}

const GlProgram* MeshPass::ProgramFor(const ShadowUniforms& shadows) {
  const int cascades = std::clamp(shadows.count, 0, kMaxShadowCascades);
  const int taps = cascades == 0 ? 1 : shadows.taps >= 9 ? 9 : shadows.taps >= 4 ? 4 : 1;
  const int details = shadows.details ? 1 : 0;
  const int key = details * 100 + cascades * 10 + taps % 9;
  for (const Variant& v : variants_) {
    if (v.key == key) return v.program.get();
  }
  const std::string source = std::string(kVersionLine) + "#define CASCADES " + std::to_string(cascades) + "\n#define TAPS " +
                             std::to_string(taps) + "\n#define DETAILS " + std::to_string(details) + "\n" +
                             shaders::kMeshFragmentBody;
  auto program = std::make_unique<GlProgram>();
  std::string error;
  if (!program->Build(shaders::kMeshVertex, source.c_str(), error)) {
    Log::Error("Mesh shader variant " + std::to_string(key) + " does not build: " + error);
    program.reset();
  } else {
    program->Use();
    program->Set("uShadowMap", kShadowUnit);
  }
  variants_.push_back({key, std::move(program)});
  return variants_.back().program.get();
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

void MeshPass::SetFrameUniforms(const GlProgram& program, const ShadowUniforms& shadows) {
  const RenderList& list = *frameList_;
  const CameraView& camera = *frameCamera_;
  program.Use();
  program.Set("uViewProjection", camera.projection * camera.view);
  program.Set("uCameraPosition", camera.position);
  program.Set("uCameraForward", CameraForward(camera));
  program.Set("uTime", list.time);
  const Lighting& light = list.lighting;
  program.Set("uSunDirection", glm::normalize(light.sunDirection));
  program.Set("uSunColor", light.sunColor * light.sunIntensity);
  program.Set("uAmbient", light.ambient);
  program.Set("uGroundAmbient", light.ambient * 0.55f);
  program.Set("uSkyReflection", glm::mix(list.sky.horizon, list.sky.zenith, 0.35f));
  // The lights nearest the camera matter most on screen.
  lamps_.clear();
  for (const PointLightData& p : light.points) lamps_.push_back(&p);
  std::sort(lamps_.begin(), lamps_.end(), [&](const PointLightData* a, const PointLightData* b) {
    return glm::distance(a->position, camera.position) - a->range < glm::distance(b->position, camera.position) - b->range;
  });
  const int count = std::min<int>(static_cast<int>(lamps_.size()), kMaxPointLights);
  Vec4 positions[kMaxPointLights];
  Vec3 colors[kMaxPointLights];
  Vec4 cones[kMaxPointLights];
  for (int i = 0; i < count; ++i) {
    const PointLightData& lamp = *lamps_[i];
    positions[i] = Vec4(lamp.position, std::max(lamp.range, 0.01f));
    colors[i] = lamp.color * lamp.intensity;
    const Vec3 direction = glm::length(lamp.direction) > 0 ? glm::normalize(lamp.direction) : Vec3(0, 0, 1);
    cones[i] = Vec4(direction, std::clamp(lamp.coneCos, -1.0f, 0.9999f));
  }
  program.Set("uPointCount", count);
  if (count > 0) {
    glUniform4fv(program.Location("uPointPosition"), count, &positions[0].x);
    glUniform3fv(program.Location("uPointColor"), count, &colors[0].x);
    glUniform4fv(program.Location("uPointCone"), count, &cones[0].x);
  }
  if (shadows.count > 0) {
    glUniformMatrix4fv(program.Location("uShadowMatrix"), shadows.count, GL_FALSE, &shadows.worldToAtlas[0][0][0]);
    glUniform1fv(program.Location("uCascadeFar"), shadows.count, shadows.far.data());
    glUniform1fv(program.Location("uCascadeTexelWorld"), shadows.count, shadows.texelWorld.data());
    program.Set("uShadowTexel", shadows.texel);
    glActiveTexture(GL_TEXTURE0 + kShadowUnit);
    glBindTexture(GL_TEXTURE_2D, shadows.texture);
    glActiveTexture(GL_TEXTURE0);
  }
  SetFogUniforms(program, list.fog);
}

void MeshPass::Upload() {
  if (instances_.empty()) return;
  glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
  const size_t bytes = instances_.size() * sizeof(MeshInstance);
  if (instances_.size() > instanceCapacity_) {
    instanceCapacity_ = std::max(instances_.size(), instanceCapacity_ * 2);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instanceCapacity_ * sizeof(MeshInstance)), nullptr,
                 GL_STREAM_DRAW);
  }
  glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), instances_.data());
}

void MeshPass::Submit(const std::vector<Batch>& batches, const ShadowUniforms* frame, RenderStats& stats) {
  if (instances_.empty()) return;
  const GlProgram* current = nullptr;
  for (const Batch& b : batches) {
    if (frame) {
      const GlProgram* program = ProgramFor(*frame);
      if (!program) continue;
      if (program != current) SetFrameUniforms(*program, *frame);
      current = program;
      glUniform1i(program->Location("uDetail"), static_cast<int>(b.detail));
    }
    b.mesh->DrawInstanced(instanceBuffer_, b.first * sizeof(MeshInstance), b.count);
    ++stats.drawCalls;
    stats.instances += b.count;
    stats.triangles += b.count * b.mesh->triangleCount();
  }
}

void MeshPass::PrepareCasters(const RenderList& list, const CameraView& camera) {
  order_.clear();
  const float reach = list.quality.shadowDistance > 0 ? list.quality.shadowDistance * 1.5f : 0.0f;
  for (const MeshDraw& draw : list.meshes) {
    if (!draw.castsShadow || IsTransparent(draw) || !(draw.layerBit & camera.cullingMask)) continue;
    const BoundingSphere bounds = BoundsOf(draw);
    if (reach > 0 && glm::distance(bounds.centre, camera.position) - bounds.radius > reach) continue;
    if (const GlMesh* mesh = MeshFor(draw)) order_.push_back({mesh, &draw, 0, 0});
  }
  std::sort(order_.begin(), order_.end(), [](const Ordered& a, const Ordered& b) { return a.mesh < b.mesh; });
  instances_.clear();
  batches_.clear();
  for (const Ordered& o : order_) {
    if (batches_.empty() || batches_.back().mesh != o.mesh) {
      batches_.push_back({o.mesh, SurfaceDetail::None, instances_.size(), 0});
    }
    instances_.push_back(ToInstance(*o.draw));
    ++batches_.back().count;
  }
  Upload();
}

void MeshPass::DrawCasters(RenderStats& stats) { Submit(batches_, nullptr, stats); }

void MeshPass::DrawOpaque(const RenderList& list, const CameraView& camera, const ShadowUniforms& shadows,
                          RenderStats& stats) {
  order_.clear();
  const ViewVolume volume(camera, list.quality.viewDistance);
  for (const MeshDraw& draw : list.meshes) {
    if (IsTransparent(draw) || !(draw.layerBit & camera.cullingMask)) continue;
    if (!volume.Sees(BoundsOf(draw))) continue;
    if (const GlMesh* mesh = MeshFor(draw)) {
      order_.push_back({mesh, &draw, glm::distance(Vec3(draw.model[3]), camera.position), RankOf(draw)});
    }
  }
  // One batch per mesh and detail; inside it near objects first, so hidden pixels fail the depth
  // test early.
  std::sort(order_.begin(), order_.end(), [](const Ordered& a, const Ordered& b) {
    if (a.rank != b.rank) return a.rank < b.rank;
    if (a.mesh != b.mesh) return a.mesh < b.mesh;
    if (a.draw->look.detail != b.draw->look.detail) return a.draw->look.detail < b.draw->look.detail;
    return a.distance < b.distance;
  });
  instances_.clear();
  batches_.clear();
  for (const auto& [mesh, draw, distance, rank] : order_) {
    if (batches_.empty() || batches_.back().mesh != mesh || batches_.back().detail != draw->look.detail) {
      batches_.push_back({mesh, draw->look.detail, instances_.size(), 0});
    }
    instances_.push_back(ToInstance(*draw));
    ++batches_.back().count;
  }
  frameList_ = &list;
  frameCamera_ = &camera;
  glEnable(GL_DEPTH_TEST);
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
  glEnable(GL_CULL_FACE);
  glFrontFace(GL_CW);  // the left-handed world keeps outward faces clockwise on screen
  Upload();
  Submit(batches_, &shadows, stats);
}

void MeshPass::DrawTransparent(const RenderList& list, const CameraView& camera, const ShadowUniforms& shadows,
                               RenderStats& stats) {
  sorted_.clear();
  const ViewVolume volume(camera, list.quality.viewDistance);
  for (const MeshDraw& draw : list.meshes) {
    if (!IsTransparent(draw) || draw.look.color.a <= 0.002f || !(draw.layerBit & camera.cullingMask)) continue;
    if (!volume.Sees(BoundsOf(draw))) continue;
    sorted_.emplace_back(glm::distance(Vec3(draw.model[3]), camera.position), &draw);
  }
  if (sorted_.empty()) return;
  std::stable_sort(sorted_.begin(), sorted_.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
  instances_.clear();
  batches_.clear();
  for (const auto& [distance, draw] : sorted_) {
    const GlMesh* mesh = MeshFor(*draw);
    if (!mesh) continue;
    if (batches_.empty() || batches_.back().mesh != mesh || batches_.back().detail != draw->look.detail) {
      batches_.push_back({mesh, draw->look.detail, instances_.size(), 0});
    }
    instances_.push_back(ToInstance(*draw));
    ++batches_.back().count;
  }
  frameList_ = &list;
  frameCamera_ = &camera;
  glEnable(GL_DEPTH_TEST);
  glDepthMask(GL_FALSE);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glEnable(GL_CULL_FACE);
  glFrontFace(GL_CW);
  Upload();
  Submit(batches_, &shadows, stats);
  glDepthMask(GL_TRUE);
}

}  // namespace eng::desktop
