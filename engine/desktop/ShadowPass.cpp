/*
 * Draws the sun's shadow casters into a depth atlas, one square per cascade side by side, and
 * fills the uniforms needed to look it up. Render walks the cascades outwards from the camera's
 * near plane: CascadeSplits says where each slice ends and CascadeViewProjection fits a light
 * matrix around it. Atlas and uniforms have to agree on size and cascade count, so Render derives
 * both from the same clamped values. Init has to succeed before the first Render.
 */
#include "engine/desktop/ShadowPass.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/desktop/MeshPass.h"
#include "engine/desktop/ShaderSources.h"

namespace eng::desktop {
namespace {

// Casters this far behind a cascade's slice, towards the sun, still throw shadows into it
// (towers, the hero high above).
constexpr float kCasterReach = 180;

float ViewDepth(const CameraView& camera, const Vec3& world) { return (camera.view * Vec4(world, 1.0f)).z; }

}  // namespace

// Each end is one quarter even split and three quarters logarithmic. With near 0.1, distance 100
// and 3 cascades, the first mixes 33.4 and 1.0 into about 9.1, the second 66.7 and 10 into about
// 24.2. Entries past count stay 0.
std::array<float, kMaxShadowCascades> CascadeSplits(int count, float nearDepth, float distance) {
  std::array<float, kMaxShadowCascades> splits{};
  count = std::clamp(count, 1, kMaxShadowCascades);
  nearDepth = std::max(nearDepth, 0.05f);
  for (int i = 1; i <= count; ++i) {
    const float share = static_cast<float>(i) / static_cast<float>(count);
    const float logarithmic = nearDepth * std::pow(distance / nearDepth, share);
    const float even = nearDepth + (distance - nearDepth) * share;
    splits[i - 1] = glm::mix(even, logarithmic, 0.75f);
  }
  // The formula meets distance here only up to float rounding, so the last end is set exactly.
  splits[count - 1] = distance;
  return splits;
}

Mat4 CascadeViewProjection(const CameraView& camera, const Vec3& sunDirection, float nearDepth, float farDepth,
                           int mapSize, float& texelWorld) {
  // The slice's eight corners, along the frustum's corner rays.
  const Mat4 clipToWorld = glm::inverse(camera.projection * camera.view);
  Vec3 corners[8];
  for (int i = 0; i < 4; ++i) {
    const Vec2 ndc((i & 1) ? 1.0f : -1.0f, (i & 2) ? 1.0f : -1.0f);
    const Vec4 n4 = clipToWorld * Vec4(ndc, -1, 1);
    const Vec4 f4 = clipToWorld * Vec4(ndc, 1, 1);
    const Vec3 nearPoint = Vec3(n4) / n4.w;
    const Vec3 farPoint = Vec3(f4) / f4.w;
    const float nd = ViewDepth(camera, nearPoint);
    const float fd = ViewDepth(camera, farPoint);
    const float span = std::max(fd - nd, 0.001f);
    // View depth grows linearly along a corner ray, so a share of the depth is the same share of
    // the way: on a ray from depth 1 to 101, a slice from 11 to 51 takes the points at 0.1 and
    // 0.5. The clamp stops a slice at the camera's far plane when the shadow distance lies beyond
    // it.
    corners[i] = glm::mix(nearPoint, farPoint, std::clamp((nearDepth - nd) / span, 0.0f, 1.0f));
    corners[i + 4] = glm::mix(nearPoint, farPoint, std::clamp((farDepth - nd) / span, 0.0f, 1.0f));
  }
  Vec3 centre(0.0f);
  for (const Vec3& c : corners) centre += c / 8.0f;
  // A sphere, unlike a box, has the same extent from every side, so the covered area does not
  // depend on how the slice is turned.
  float radius = 0;
  for (const Vec3& c : corners) radius = std::max(radius, glm::distance(c, centre));
  radius = std::ceil(radius);  // whole metres: the projection keeps its size while the camera turns

  const Vec3 sun = glm::normalize(sunDirection);
  // The look-at matrix breaks down when up is parallel to the view direction, so a nearly vertical
  // sun takes the z axis instead.
  const Vec3 up = std::fabs(sun.y) > 0.99f ? Vec3(0, 0, 1) : Vec3(0, 1, 0);
  const Mat4 view = glm::lookAtLH(centre - sun * (radius + kCasterReach), centre, up);
  // The eye sits radius + kCasterReach before the centre, so the sphere fills the depths from
  // kCasterReach to the far plane, and the space in front of it holds the casters.
  Mat4 projection = glm::orthoLH_NO(-radius, radius, -radius, radius, 0.0f, 2 * radius + kCasterReach);
  // Snap the world origin to a whole texel of the map.
  const Vec4 origin = projection * view * Vec4(0, 0, 0, 1);
  const float half = static_cast<float>(mapSize) / 2;
  const Vec2 texels = Vec2(origin) * half;
  // Clip space is 2 wide, so half the map size converts it to texels. An origin at texel 10.3
  // moves by -0.3 texels, divided by half to get back to clip units.
  const Vec2 offset = (glm::round(texels) - texels) / half;
  projection[3][0] += offset.x;
  projection[3][1] += offset.y;
  texelWorld = 2 * radius / static_cast<float>(mapSize);
  return projection * view;
}

ShadowPass::~ShadowPass() {
  if (framebuffer_) glDeleteFramebuffers(1, &framebuffer_);
  if (depth_) glDeleteTextures(1, &depth_);
}

bool ShadowPass::Init(std::string& error) {
  if (!program_.Build(shaders::kShadowVertex, shaders::kShadowFragment, error)) return false;
  glGenFramebuffers(1, &framebuffer_);
  glGenTextures(1, &depth_);
  return true;
}

void ShadowPass::EnsureAtlas(int size, int cascades) {
  if (size == atlasSize_ && cascades == atlasCascades_) return;
  atlasSize_ = size;
  atlasCascades_ = cascades;
  glBindTexture(GL_TEXTURE_2D, depth_);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, size * cascades, size, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT,
               nullptr);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  // Sampling now yields the result of a depth comparison rather than the depth itself, so the
  // shader needs a shadow sampler.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
  glBindTexture(GL_TEXTURE_2D, 0);
  GLint previous = 0;
  glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &previous);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depth_, 0);
  glDrawBuffer(GL_NONE);
  glReadBuffer(GL_NONE);
  glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
}

const ShadowUniforms& ShadowPass::Render(const RenderList& list, const CameraView& camera, MeshPass& meshes,
                                         RenderStats& stats) {
  const RenderQuality& quality = list.quality;
  const int cascades = std::clamp(quality.shadowCascades, 0, kMaxShadowCascades);
  // Cleared first, so that the early return already reports no shadows; details is set before it
  // because it applies without shadows too.
  uniforms_.count = 0;
  uniforms_.details = quality.surfaceDetail;
  if (cascades == 0 || quality.shadowMapSize <= 0 || quality.shadowDistance <= 0 || list.lighting.sunIntensity <= 0) {
    return uniforms_;
  }
  const int size = std::clamp(quality.shadowMapSize, 64, 4096);
  EnsureAtlas(size, cascades);

  GLint previous = 0;
  glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &previous);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glDisable(GL_SCISSOR_TEST);
  glViewport(0, 0, size * cascades, size);
  // glClear obeys the scissor box and the depth mask, so both are set before it. It ignores the
  // viewport.
  glDepthMask(GL_TRUE);
  glClear(GL_DEPTH_BUFFER_BIT);
  glEnable(GL_DEPTH_TEST);
  glDisable(GL_BLEND);
  glDisable(GL_CULL_FACE);  // open shapes (quads, signs) throw shadows too
  glEnable(GL_POLYGON_OFFSET_FILL);
  glPolygonOffset(2.0f, 4.0f);
  program_.Use();
  meshes.PrepareCasters(list, camera);

  // The near plane's view depth, from the projection (the slice starts there).
  const Vec4 nearClip = glm::inverse(camera.projection) * Vec4(0, 0, -1, 1);
  const float nearDepth = nearClip.z / nearClip.w;
  const auto splits = CascadeSplits(cascades, nearDepth, quality.shadowDistance);
  float from = nearDepth;
  for (int i = 0; i < cascades; ++i) {
    float texelWorld = 0;
    const Mat4 lightViewProjection =
        CascadeViewProjection(camera, list.lighting.sunDirection, from, splits[i], size, texelWorld);
    glViewport(i * size, 0, size, size);
    program_.Set("uLightViewProjection", lightViewProjection);
    meshes.DrawCasters(stats);
    // Clip space to this cascade's square of the atlas, depth to 0..1.
    const float n = static_cast<float>(cascades);
    // With 2 cascades, the second (i = 1) is centred at 0.75 with a half width of 0.25, so clip x
    // from -1 to 1 lands on 0.5 to 1.
    const Mat4 toAtlas = glm::translate(Mat4(1.0f), Vec3((0.5f + static_cast<float>(i)) / n, 0.5f, 0.5f)) *
                         glm::scale(Mat4(1.0f), Vec3(0.5f / n, 0.5f, 0.5f));
    uniforms_.worldToAtlas[i] = toAtlas * lightViewProjection;
    uniforms_.far[i] = splits[i];
    uniforms_.texelWorld[i] = texelWorld;
    from = splits[i];
  }
  glDisable(GL_POLYGON_OFFSET_FILL);
  glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
  uniforms_.count = cascades;
  uniforms_.taps = quality.shadowFilterTaps;
  uniforms_.texel = Vec2(1.0f / static_cast<float>(size * cascades), 1.0f / static_cast<float>(size));
  uniforms_.texture = depth_;
  return uniforms_;
}

}  // namespace eng::desktop
