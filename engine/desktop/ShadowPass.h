#pragma once
// Sun shadows: the view up to the quality's shadow distance is cut into cascades (near ones
// small and sharp, far ones wide), each drawn from the sun into its own square of one depth
// atlas. The mesh pass then samples the atlas with the matrices kept here.

#include <array>
#include <string>

#include "engine/desktop/GlProgram.h"
#include "engine/desktop/RenderList.h"

namespace eng::desktop {

class MeshPass;

inline constexpr int kMaxShadowCascades = 3;

// What the lit pass needs to sample the shadows; count 0 means none this frame.
struct ShadowUniforms {
  int count = 0;
  std::array<Mat4, kMaxShadowCascades> worldToAtlas{};
  std::array<float, kMaxShadowCascades> far{};          // view depth each cascade reaches, metres
  std::array<float, kMaxShadowCascades> texelWorld{};   // metres one texel covers
  int taps = 1;
  Vec2 texel{0.0f};  // one texel in atlas coordinates
  GLuint texture = 0;
  bool details = true;  // the quality paints surface detail (not part of the shadows, but set per frame with them)
};

// The light's view-projection of one cascade around a slice of the camera's view. Rounded to whole
// texels, so that shadow edges do not crawl as the camera moves.
Mat4 CascadeViewProjection(const CameraView& camera, const Vec3& sunDirection, float nearDepth, float farDepth,
                           int mapSize, float& texelWorld);
// View depths where cascades end: a blend of even and logarithmic splits up to `distance`.
std::array<float, kMaxShadowCascades> CascadeSplits(int count, float nearDepth, float distance);

class ShadowPass {
 public:
  ShadowPass() = default;
  ShadowPass(const ShadowPass&) = delete;
  ShadowPass& operator=(const ShadowPass&) = delete;
  ~ShadowPass();

  bool Init(std::string& error);
  // Draws the casters of `list` into the atlas for `camera`; leaves the framebuffer that was
  // bound before bound again. Returns what the mesh pass samples (count 0 without a sun).
  const ShadowUniforms& Render(const RenderList& list, const CameraView& camera, MeshPass& meshes, RenderStats& stats);
  void Disable(const RenderList& list) {
    uniforms_.count = 0;
    uniforms_.details = list.quality.surfaceDetail;
  }
  const ShadowUniforms& uniforms() const { return uniforms_; }

 private:
  void EnsureAtlas(int size, int cascades);

  GlProgram program_;
  GLuint framebuffer_ = 0;
  GLuint depth_ = 0;
  int atlasSize_ = 0;
  int atlasCascades_ = 0;
  ShadowUniforms uniforms_;
};

}  // namespace eng::desktop
