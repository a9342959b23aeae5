/*
 * Turns line strips into ribbons that face the camera and draws them all in one blended call. Each
 * frame Draw gathers the strips on layers the camera sees, BuildRibbon appends their triangles to
 * one shared vertex list, and that list is uploaded whole. Init has to succeed first.
 */
#include "engine/desktop/LinePass.h"

#include "engine/desktop/FogUniforms.h"
#include "engine/desktop/ShaderSources.h"

namespace eng::desktop {

void BuildRibbon(const LineStrip& strip, const Vec3& eye, std::vector<LineVertex>& out) {
  const size_t n = strip.points.size();
  // A single point has no direction, and n - 1 below would divide by zero.
  if (n < 2) return;
  std::vector<LineVertex> edge;  // two per point: left, right
  for (size_t i = 0; i < n; ++i) {
    const Vec3& p = strip.points[i];
    // The direction runs from the previous point to the next, which smooths the bends; at the ends
    // the point itself stands in for the missing neighbour.
    const Vec3 along = strip.points[std::min(i + 1, n - 1)] - strip.points[i == 0 ? 0 : i - 1];
    Vec3 side = glm::cross(along, eye - p);
    const float len = glm::length(side);
    // Coinciding points, or a line running straight at the eye, give no sideways direction. The
    // ribbon then narrows to nothing there instead of filling with NaN.
    side = len > 1e-6f ? side / len : Vec3(0.0f);
    const float t = static_cast<float>(i) / static_cast<float>(n - 1);
    // Width and colour follow the point's index, not the distance: the third of five points has t
    // = 0.5, so widths 0.2 to 0.4 give 0.3 there, 0.15 to each side.
    const float half = 0.5f * math::LerpUnclamped(strip.startWidth, strip.endWidth, t);
    const Vec4 color = glm::mix(strip.startColor, strip.endColor, t);
    edge.push_back({p - side * half, color});
    edge.push_back({p + side * half, color});
  }
  for (size_t i = 0; i + 1 < n; ++i) {
    const LineVertex& a = edge[2 * i];
    const LineVertex& b = edge[2 * i + 1];
    const LineVertex& c = edge[2 * i + 2];
    const LineVertex& d = edge[2 * i + 3];
    // Two triangles share the diagonal a-d, so n points add 6 * (n - 1) vertices: three points
    // make 12. Appending lets several strips share `out`.
    out.insert(out.end(), {a, b, d, a, d, c});
  }
}

bool LinePass::Init(std::string& error) {
  if (!program_.Build(shaders::kLineVertex, shaders::kLineFragment, error)) return false;
  stream_.Create();
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(LineVertex), nullptr);
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, sizeof(LineVertex),
                        reinterpret_cast<void*>(offsetof(LineVertex, color)));
  glBindVertexArray(0);
  return true;
}

void LinePass::Draw(const RenderList& list, const CameraView& camera, RenderStats& stats) {
  // Clearing keeps the capacity, so steady frames do not allocate for this list.
  vertices_.clear();
  for (const LineStrip& strip : list.lines) {
    if (strip.layerBit & camera.cullingMask) BuildRibbon(strip, camera.position, vertices_);
  }
  if (vertices_.empty()) return;
  stream_.Fill(vertices_);
  program_.Use();
  program_.Set("uViewProjection", camera.projection * camera.view);
  program_.Set("uCameraPosition", camera.position);
  SetFogUniforms(program_, list.fog);
  const BlendedDrawState blended;
  stream_.Bind();
  glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices_.size()));
  ++stats.drawCalls;
  stats.triangles += static_cast<int>(vertices_.size() / 3);
}

}  // namespace eng::desktop
