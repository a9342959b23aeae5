/*
 * Turns the frame's mesh list into instanced draws for shadows, opaque and transparent surfaces.
 * Each pass filters and sorts the list, writes one instance per kept draw into instances_ and
 * groups alike neighbours into batches_; Upload then copies the instances to the GPU and Submit
 * issues one draw per batch. For the lit passes Submit also picks a shader variant per batch,
 * built on first use, and sets its uniforms. The passes share instances_, batches_ and one
 * instance buffer, so DrawCasters must follow PrepareCasters before a lit pass refills them. Init
 * comes first, with a GL context current.
 */
#include "engine/desktop/MeshPass.h"

#include <algorithm>
#include <bit>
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
// The ground's heights, for water.
constexpr int kGroundUnit = 2;

// DrawOpaque, DrawTransparent and PrepareCasters share this test, so a mesh goes to just one of
// the two lit passes, and what blends casts no shadow.
bool IsTransparent(const MeshDraw& draw) { return draw.look.color.a < 0.999f; }

MeshInstance ToInstance(const MeshDraw& draw) {
  const SurfaceLook& look = draw.look;
  const Vec4 pattern = look.patterned ? Vec4(look.patternOffset, look.patternScale) : Vec4(0.0f);
  return {draw.model, look.color, look.tint, Vec4(look.darken, look.emission, static_cast<float>(look.detail), 0),
          pattern};
}

// Grounds cover the most pixels and hide the least: they go last, flat ones (roads, parks, water
// lying on the terrain) before the terrain itself, so that what they cover of it is never shaded.
int RankOf(const MeshDraw& draw) {
  if (draw.shape == MeshShape::Custom) return 2;
  return draw.shape == MeshShape::Plane ? 1 : 0;
}

// Lamp slots a shader variant has: the lamps reaching a batch, rounded up so that few variants
// are ever built.
int LampSlots(int lamps) { return lamps <= 0 ? 0 : lamps == 1 ? 1 : lamps == 2 ? 2 : lamps <= 4 ? 4 : 8; }

Vec3 CameraForward(const CameraView& camera) {
  const Mat4 cameraToWorld = glm::inverse(camera.view);
  return glm::normalize(Vec3(cameraToWorld[2]));
}

}  // namespace

MeshPass::~MeshPass() {
  if (instanceBuffer_) glDeleteBuffers(1, &instanceBuffer_);
  if (groundTexture_) glDeleteTextures(1, &groundTexture_);
}

bool MeshPass::Init(std::string& error) {
  // The plainest variant now, so that a driver that cannot build the pass says so at start.
  auto plain = std::make_unique<GlProgram>();
  const std::string defines = std::string(kVersionLine) + "#define CASCADES 0\n#define TAPS 1\n#define DETAIL 0\n#define PATTERN 0\n#define LAMPS 0\n";
  if (!plain->Build((defines + shaders::kMeshVertexBody).c_str(), (defines + shaders::kMeshFragmentBody).c_str(), error)) {
    return false;
  }
  variants_.push_back({0, std::move(plain)});
  // MeshFor indexes shapes_ by the enum value, so the built-in shapes must number from 0 to
  // kBuiltInShapeCount - 1.
  for (int s = 0; s < kBuiltInShapeCount; ++s) shapes_[s].Upload(BuildShapeMesh(static_cast<MeshShape>(s)));
  glGenBuffers(1, &instanceBuffer_);
  return true;
}

const GlProgram* MeshPass::ProgramFor(const ShadowUniforms& shadows, const Batch& batch, int lamps) {
  const int cascades = std::clamp(shadows.count, 0, kMaxShadowCascades);
  // Rounds down to 9, 4 or 1 taps (6 becomes 4), and to 1 without shadows so that the setting adds
  // no needless variants.
  const int taps = cascades == 0 ? 1 : shadows.taps >= 9 ? 9 : shadows.taps >= 4 ? 4 : 1;
  // Water keeps its waves and shore on every quality: the river is the one surface whose motion
  // says what it is, and it covers few pixels.
  const bool painted = shadows.details || batch.detail == SurfaceDetail::Water;
  const int detail = painted ? static_cast<int>(batch.detail) : 0;
  const int pattern = batch.patterned ? 1 : 0;
  // Packs the settings into one number; taps % 9 keeps 9, 4 and 1 apart in a single digit as 0, 4
  // and 1. Two lamps, no detail, no pattern, 3 cascades and 4 taps give 1314. The fields stay
  // distinct only while detail is below 8 and cascades below 4.
  const int key = (((lamps * 8 + detail) * 2 + pattern) * 4 + cascades) * 10 + taps % 9;
  for (const Variant& v : variants_) {
    if (v.key == key) return v.program.get();
  }
  const std::string defines = std::string(kVersionLine) + "#define CASCADES " + std::to_string(cascades) + "\n#define TAPS " +
                              std::to_string(taps) + "\n#define DETAIL " + std::to_string(detail) + "\n#define PATTERN " +
                              std::to_string(pattern) + "\n#define LAMPS " + std::to_string(lamps) + "\n";
  auto program = std::make_unique<GlProgram>();
  std::string error;
  if (!program->Build((defines + shaders::kMeshVertexBody).c_str(), (defines + shaders::kMeshFragmentBody).c_str(), error)) {
    Log::Error("Mesh shader variant " + std::to_string(key) + " does not build: " + error);
    // A failed build is stored as null under its key, so later frames find it and neither compile
    // nor log again.
    program.reset();
  } else {
    // Sampler units are part of a program's state and persist, so setting them once is enough.
    program->Use();
    program->Set("uShadowMap", kShadowUnit);
    program->Set("uGroundHeights", kGroundUnit);
  }
  variants_.push_back({key, std::move(program)});
  return variants_.back().program.get();
}

const GlMesh* MeshPass::MeshFor(const MeshDraw& draw) {
  if (draw.shape != MeshShape::Custom) return &shapes_[static_cast<int>(draw.shape)];
  if (!draw.custom) return nullptr;
  CustomEntry& entry = custom_[draw.custom.get()];
  // Entries are keyed by address, which a new mesh may reuse after the old one is freed; the
  // expired weak pointer reveals that and forces a fresh upload. A changed version does the same
  // for edited data.
  if (!entry.mesh || entry.source.expired() || entry.version != draw.custom->version) {
    if (!entry.mesh) entry.mesh = std::make_unique<GlMesh>();
    entry.mesh->Upload(*draw.custom);
    entry.source = draw.custom;
    entry.version = draw.custom->version;
  }
  return entry.mesh.get();
}

void MeshPass::DropUnusedCustomMeshes() {
  // batches_ holds raw pointers to these GlMesh objects, so calling this between PrepareCasters
  // and DrawCasters could leave them dangling.
  std::erase_if(custom_, [](const auto& item) { return item.second.source.expired(); });
}

// Uniforms belong to a program, so Submit calls this on each change of program. frameList_ and
// frameCamera_ must already point at this frame's data.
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

void MeshPass::PickLamps(const RenderList& list, const CameraView& camera, const ViewVolume& volume) {
  // A lamp's position in this list is its bit in a LampMask, so masks lose their meaning at the
  // next call. The pointers lead into `list`, which must outlive their use.
  lamps_.clear();
  for (const PointLightData& p : list.lighting.points) {
    if (p.range > 0 && volume.Sees({p.position, p.range})) lamps_.push_back(&p);
  }
  // The lights nearest the camera matter most on screen.
  std::sort(lamps_.begin(), lamps_.end(), [&](const PointLightData* a, const PointLightData* b) {
    // Sorts by distance to the edge of the light: a lamp 30 m off with range 25 (5 m) comes before
    // one 12 m off with range 2 (10 m).
    return glm::distance(a->position, camera.position) - a->range < glm::distance(b->position, camera.position) - b->range;
  });
  if (lamps_.size() > static_cast<size_t>(kMaxPointLights)) lamps_.resize(kMaxPointLights);
}

MeshPass::LampMask MeshPass::LampsReaching(const BoundingSphere& bounds) const {
  LampMask mask = 0;
  for (size_t i = 0; i < lamps_.size(); ++i) {
    const float reach = lamps_[i]->range + bounds.radius;
    const Vec3 d = lamps_[i]->position - bounds.centre;
    if (glm::dot(d, d) < reach * reach) mask = static_cast<LampMask>(mask | (1u << i));
  }
  return mask;
}

bool MeshPass::FitsBatch(const GlMesh* mesh, const MeshDraw& draw, LampMask lamps) const {
  if (batches_.empty()) return false;
  // Looks only at the newest batch, so instances keep the order they were sorted in. Which lamps
  // reach a draw may differ within a batch; only having some against having none splits it.
  const Batch& last = batches_.back();
  return last.mesh == mesh && last.detail == draw.look.detail && last.patterned == draw.look.patterned &&
         (last.lamps != 0) == (lamps != 0);
}

void MeshPass::SetLampUniforms(const GlProgram& program, LampMask lamps, int slots) {
  // `slots` must be at least the number of bits set in `lamps`, or lamps are left out, and at most
  // kMaxPointLights, the size of these arrays.
  Vec4 positions[kMaxPointLights];
  Vec3 colors[kMaxPointLights];
  Vec4 cones[kMaxPointLights];
  int used = 0;
  for (size_t i = 0; i < lamps_.size() && used < slots; ++i) {
    if (!(lamps & (1u << i))) continue;
    const PointLightData& lamp = *lamps_[i];
    positions[used] = Vec4(lamp.position, std::max(lamp.range, 0.01f));
    colors[used] = lamp.color * lamp.intensity;
    // Normalizing a zero vector would give NaN, so a lamp without a direction gets +z.
    const Vec3 direction = glm::length(lamp.direction) > 0 ? glm::normalize(lamp.direction) : Vec3(0, 0, 1);
    cones[used] = Vec4(direction, std::clamp(lamp.coneCos, -1.0f, 0.9999f));
    ++used;
  }
  for (; used < slots; ++used) {  // slots the rounding added shine with no light
    positions[used] = Vec4(0, 0, 0, 1);
    colors[used] = Vec3(0.0f);
    cones[used] = Vec4(0, 0, 1, -1);
  }
  glUniform4fv(program.Location("uPointPosition"), slots, &positions[0].x);
  glUniform3fv(program.Location("uPointColor"), slots, &colors[0].x);
  glUniform4fv(program.Location("uPointCone"), slots, &cones[0].x);
}

void MeshPass::SetGroundUniforms(const GlProgram& program, const GroundHeights& ground) {
  const MeshData* mesh = ground.mesh.get();
  const bool usable = mesh && ground.columns >= 2 && ground.rows >= 2 &&
                      mesh->positions.size() >= static_cast<size_t>(ground.columns) * ground.rows;
  if (!usable) {
    program.Set("uGroundGrid", Vec3(1, 1, 0));
    return;
  }
  if (!groundTexture_) glGenTextures(1, &groundTexture_);
  glActiveTexture(GL_TEXTURE0 + kGroundUnit);
  glBindTexture(GL_TEXTURE_2D, groundTexture_);
  // The texture is refilled when the mesh or its version changes; a freed source locks to null and
  // so differs as well.
  if (groundSource_.lock() != ground.mesh || groundVersion_ != mesh->version) {
    groundHeights_.resize(mesh->positions.size());
    // Copies y in vertex order, so the ground's vertices must run row by row, x fastest, to match
    // the texture's columns and rows.
    for (size_t i = 0; i < groundHeights_.size(); ++i) groundHeights_[i] = mesh->positions[i].y;
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R32F, ground.columns, ground.rows, 0, GL_RED, GL_FLOAT, groundHeights_.data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    groundSource_ = ground.mesh;
    groundVersion_ = mesh->version;
  }
  glActiveTexture(GL_TEXTURE0);
  program.Set("uWorldToGround", glm::inverse(ground.model));
  program.Set("uGroundRowY", Vec4(ground.model[0][1], ground.model[1][1], ground.model[2][1], ground.model[3][1]));
  program.Set("uGroundGrid", Vec3(static_cast<float>(ground.columns), static_cast<float>(ground.rows), 1));
}

void MeshPass::Upload() {
  if (instances_.empty()) return;
  glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
  const size_t bytes = instances_.size() * sizeof(MeshInstance);
  if (instances_.size() > instanceCapacity_) {
    // At least doubles, so a slowly growing scene rarely reallocates: capacity 100 and 120
    // instances give 200.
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
      const int slots = LampSlots(std::popcount(b.lamps));
      const GlProgram* program = ProgramFor(*frame, b, slots);
      if (!program) continue;
      // Only a change of program needs the frame's uniforms; lamps and ground follow batch by
      // batch, after this, because it makes the program current.
      if (program != current) SetFrameUniforms(*program, *frame);
      current = program;
      if (slots > 0) SetLampUniforms(*program, b.lamps, slots);
      if (b.detail == SurfaceDetail::Water) SetGroundUniforms(*program, frameList_->ground);
    }
    b.mesh->DrawInstanced(instanceBuffer_, b.first * sizeof(MeshInstance), b.count);
    ++stats.drawCalls;
    stats.instances += b.count;
    stats.triangles += b.count * b.mesh->triangleCount();
  }
}

void MeshPass::PrepareCasters(const RenderList& list, const CameraView& camera) {
  order_.clear();
  // A shadowDistance of 60 gives a reach of 90; 0 means no limit. Casters are not tested against
  // the view, as one behind the camera can throw its shadow into it.
  const float reach = list.quality.shadowDistance > 0 ? list.quality.shadowDistance * 1.5f : 0.0f;
  for (const MeshDraw& draw : list.meshes) {
    if (!draw.castsShadow || IsTransparent(draw) || !(draw.layerBit & camera.cullingMask)) continue;
    const BoundingSphere bounds = BoundsOf(draw);
    if (reach > 0 && glm::distance(bounds.centre, camera.position) - bounds.radius > reach) continue;
    if (const GlMesh* mesh = MeshFor(draw)) order_.push_back({mesh, &draw, 0, 0, 0});
  }
  std::sort(order_.begin(), order_.end(), [](const Ordered& a, const Ordered& b) { return a.mesh < b.mesh; });
  instances_.clear();
  batches_.clear();
  for (const Ordered& o : order_) {
    if (batches_.empty() || batches_.back().mesh != o.mesh) {
      batches_.push_back({o.mesh, SurfaceDetail::None, false, instances_.size(), 0, 0});
    }
    instances_.push_back(ToInstance(*o.draw));
    ++batches_.back().count;
  }
  Upload();
}

// Reads what PrepareCasters left in batches_ and the instance buffer and changes neither, so it
// can run once per cascade.
void MeshPass::DrawCasters(RenderStats& stats) { Submit(batches_, nullptr, stats); }

void MeshPass::DrawOpaque(const RenderList& list, const CameraView& camera, const ShadowUniforms& shadows,
                          RenderStats& stats) {
  order_.clear();
  const ViewVolume volume(camera, list.quality.viewDistance);
  PickLamps(list, camera, volume);
  for (const MeshDraw& draw : list.meshes) {
    if (IsTransparent(draw) || !(draw.layerBit & camera.cullingMask)) continue;
    const BoundingSphere bounds = BoundsOf(draw);
    if (!volume.Sees(bounds)) continue;
    if (const GlMesh* mesh = MeshFor(draw)) {
      order_.push_back(
          {mesh, &draw, glm::distance(Vec3(draw.model[3]), camera.position), RankOf(draw), LampsReaching(bounds)});
    }
  }
  // One batch per mesh and detail, apart for meshes no lamp reaches (their variant has no lamp
  // loop); inside it near objects first, so hidden pixels fail the depth test early.
  std::sort(order_.begin(), order_.end(), [](const Ordered& a, const Ordered& b) {
    // The order must keep together what FitsBatch joins, or alike draws scatter over several
    // batches. Rank needs no check there, as draws of one mesh share a shape and thus a rank.
    if (a.rank != b.rank) return a.rank < b.rank;
    if ((a.lamps != 0) != (b.lamps != 0)) return a.lamps == 0;
    if (a.mesh != b.mesh) return a.mesh < b.mesh;
    if (a.draw->look.detail != b.draw->look.detail) return a.draw->look.detail < b.draw->look.detail;
    if (a.draw->look.patterned != b.draw->look.patterned) return b.draw->look.patterned;
    return a.distance < b.distance;
  });
  instances_.clear();
  batches_.clear();
  for (const Ordered& o : order_) {
    if (!FitsBatch(o.mesh, *o.draw, o.lamps)) {
      batches_.push_back({o.mesh, o.draw->look.detail, o.draw->look.patterned, instances_.size(), 0, 0});
    }
    instances_.push_back(ToInstance(*o.draw));
    ++batches_.back().count;
    // The batch collects the lamps of all its instances, so an instance may also be given lamps
    // that reach only its neighbours.
    batches_.back().lamps = static_cast<LampMask>(batches_.back().lamps | o.lamps);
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
  PickLamps(list, camera, volume);
  for (const MeshDraw& draw : list.meshes) {
    if (!IsTransparent(draw) || draw.look.color.a <= 0.002f || !(draw.layerBit & camera.cullingMask)) continue;
    if (!volume.Sees(BoundsOf(draw))) continue;
    sorted_.emplace_back(glm::distance(Vec3(draw.model[3]), camera.position), &draw);
  }
  if (sorted_.empty()) return;
  // Farthest first, since blending needs what lies behind already drawn; the stable sort keeps
  // equal distances in list order, so they do not swap between frames.
  std::stable_sort(sorted_.begin(), sorted_.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
  instances_.clear();
  batches_.clear();
  for (const auto& [distance, draw] : sorted_) {
    const GlMesh* mesh = MeshFor(*draw);
    if (!mesh) continue;
    const LampMask lamps = LampsReaching(BoundsOf(*draw));
    // Only neighbours join: meshes sorted A, A, B, A make three batches, as merging the last A
    // into the first would break the depth order.
    if (!FitsBatch(mesh, *draw, lamps)) {
      batches_.push_back({mesh, draw->look.detail, draw->look.patterned, instances_.size(), 0, 0});
    }
    instances_.push_back(ToInstance(*draw));
    ++batches_.back().count;
    batches_.back().lamps = static_cast<LampMask>(batches_.back().lamps | lamps);
  }
  frameList_ = &list;
  frameCamera_ = &camera;
  glEnable(GL_DEPTH_TEST);
  // Transparent surfaces are still tested against the opaque depth but write none, so one of them
  // cannot hide another drawn after it.
  glDepthMask(GL_FALSE);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glEnable(GL_CULL_FACE);
  glFrontFace(GL_CW);
  Upload();
  Submit(batches_, &shadows, stats);
  // Depth writes go back on because glClear leaves the depth buffer untouched while the mask is
  // off.
  glDepthMask(GL_TRUE);
}

}  // namespace eng::desktop
