#pragma once
// GLSL 3.30 sources of the scene passes. Everything is lit and fogged in display (gamma) space:
// the colours content picks are the colours seen in full light.

namespace eng::desktop::shaders {

// Fog shared by every pass: uFogMode 0 off, 1 linear (start, end), 2 exp, 3 exp squared (density).
#define ENG_FOG_GLSL                                                        \
  "uniform int uFogMode;\n"                                                 \
  "uniform vec3 uFogParams;\n"                                              \
  "uniform vec3 uFogColor;\n"                                               \
  "vec3 applyFog(vec3 c, float dist) {\n"                                   \
  "  float f = 1.0;\n"                                                      \
  "  if (uFogMode == 1) f = clamp((uFogParams.y - dist) / max(uFogParams.y - uFogParams.x, 0.001), 0.0, 1.0);\n" \
  "  else if (uFogMode == 2) f = exp(-uFogParams.z * dist);\n"              \
  "  else if (uFogMode == 3) { float k = uFogParams.z * dist; f = exp(-k * k); }\n" \
  "  return mix(uFogColor, c, f);\n"                                        \
  "}\n"

inline constexpr const char* kMeshVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aModel0;
layout(location = 3) in vec4 aModel1;
layout(location = 4) in vec4 aModel2;
layout(location = 5) in vec4 aModel3;
layout(location = 6) in vec4 aColor;
layout(location = 7) in vec4 aTint;
layout(location = 8) in vec4 aParams;
layout(location = 9) in vec4 aPattern;
uniform mat4 uViewProjection;
out vec3 vLocal;
out vec4 vPattern;
out vec3 vWorld;
out vec3 vNormal;
out vec4 vColor;
out vec4 vTint;
out vec2 vParams;
void main() {
  mat4 model = mat4(aModel0, aModel1, aModel2, aModel3);
  vec4 world = model * vec4(aPosition, 1.0);
  vWorld = world.xyz;
  vNormal = transpose(inverse(mat3(model))) * aNormal;
  vColor = aColor;
  vTint = aTint;
  vParams = aParams.xy;
  vLocal = aPosition;
  vPattern = aPattern;
  gl_Position = uViewProjection * world;
}
)";

inline constexpr const char* kMeshFragment = "#version 330 core\n" ENG_FOG_GLSL R"(
in vec3 vWorld;
in vec3 vNormal;
in vec4 vColor;
in vec4 vTint;
in vec2 vParams;
in vec3 vLocal;
in vec4 vPattern;
uniform vec3 uCameraPosition;
uniform vec3 uSunDirection;
uniform vec3 uSunColor;
uniform vec3 uAmbient;
uniform vec3 uGroundAmbient;
uniform int uPointCount;
uniform vec4 uPointPosition[8];  // xyz position, w range
uniform vec3 uPointColor[8];     // colour times intensity
out vec4 fragColor;
void main() {
  vec3 n = normalize(vNormal);
  if (!gl_FrontFacing) n = -n;
  vec3 toLight = -uSunDirection;
  float diffuse = max(dot(n, toLight), 0.0);
  vec3 light = mix(uGroundAmbient, uAmbient, n.y * 0.5 + 0.5) + uSunColor * diffuse;
  vec3 toEye = normalize(uCameraPosition - vWorld);
  float specular = diffuse > 0.0 ? pow(max(dot(n, normalize(toLight + toEye)), 0.0), 32.0) * 0.15 : 0.0;
  for (int i = 0; i < uPointCount; ++i) {
    vec3 d = uPointPosition[i].xyz - vWorld;
    float dist = length(d);
    float fall = clamp(1.0 - dist / uPointPosition[i].w, 0.0, 1.0);
    light += uPointColor[i] * fall * fall * max(dot(n, d / max(dist, 0.0001)), 0.0);
  }
  vec3 base = vColor.rgb;
  if (vPattern.z > 0.0 || vPattern.w > 0.0) {
    vec2 uv = vec2(vLocal.x + vLocal.y, vLocal.z + vLocal.y) * 4.0 * vPattern.zw + vPattern.xy;
    base *= mod(floor(uv.x) + floor(uv.y), 2.0) < 1.0 ? 1.0 : 0.72;
  }
  vec3 c = base * light + uSunColor * specular;
  c = mix(c, base, vParams.y);
  c *= 1.0 - 0.95 * clamp(vParams.x, 0.0, 1.0);
  c = mix(c, vTint.rgb, clamp(vTint.a, 0.0, 1.0));
  fragColor = vec4(applyFog(c, distance(uCameraPosition, vWorld)), vColor.a);
}
)";

// A full-screen triangle on the far plane, drawn after the opaque meshes so that only pixels
// nothing covers are shaded; the gradient follows the view direction's height.
inline constexpr const char* kSkyVertex = R"(#version 330 core
out vec2 vNdc;
void main() {
  vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2)) * 2.0 - 1.0;
  vNdc = p;
  gl_Position = vec4(p, 1.0, 1.0);
}
)";

inline constexpr const char* kSkyFragment = R"(#version 330 core
in vec2 vNdc;
uniform mat4 uInverseViewProjection;
uniform vec3 uCameraPosition;
uniform vec3 uZenith;
uniform vec3 uHorizon;
uniform vec3 uGround;
out vec4 fragColor;
void main() {
  vec4 far = uInverseViewProjection * vec4(vNdc, 1.0, 1.0);
  vec3 dir = normalize(far.xyz / far.w - uCameraPosition);
  vec3 c = dir.y >= 0.0 ? mix(uHorizon, uZenith, pow(dir.y, 0.6))
                        : mix(uHorizon, uGround, pow(min(-dir.y * 4.0, 1.0), 0.7));
  fragColor = vec4(c, 1.0);
}
)";

inline constexpr const char* kParticleVertex = R"(#version 330 core
layout(location = 0) in vec4 aCentreSize;
layout(location = 1) in vec4 aColor;
uniform mat4 uViewProjection;
uniform vec3 uCameraRight;
uniform vec3 uCameraUp;
out vec2 vCorner;
out vec4 vColor;
out vec3 vWorld;
void main() {
  vCorner = vec2(float(gl_VertexID & 1), float((gl_VertexID >> 1) & 1)) * 2.0 - 1.0;
  vec3 world = aCentreSize.xyz + (uCameraRight * vCorner.x + uCameraUp * vCorner.y) * (0.5 * aCentreSize.w);
  vWorld = world;
  vColor = aColor;
  gl_Position = uViewProjection * vec4(world, 1.0);
}
)";

inline constexpr const char* kParticleFragment = "#version 330 core\n" ENG_FOG_GLSL R"(
in vec2 vCorner;
in vec4 vColor;
in vec3 vWorld;
uniform vec3 uCameraPosition;
out vec4 fragColor;
void main() {
  float r = length(vCorner);
  float alpha = vColor.a * (1.0 - smoothstep(0.35, 1.0, r));
  if (alpha <= 0.003) discard;
  fragColor = vec4(applyFog(vColor.rgb, distance(uCameraPosition, vWorld)), alpha);
}
)";

inline constexpr const char* kLineVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec4 aColor;
uniform mat4 uViewProjection;
out vec4 vColor;
out vec3 vWorld;
void main() {
  vColor = aColor;
  vWorld = aPosition;
  gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

inline constexpr const char* kLineFragment = "#version 330 core\n" ENG_FOG_GLSL R"(
in vec4 vColor;
in vec3 vWorld;
uniform vec3 uCameraPosition;
out vec4 fragColor;
void main() {
  fragColor = vec4(applyFog(vColor.rgb, distance(uCameraPosition, vWorld)), vColor.a);
}
)";

#undef ENG_FOG_GLSL

}  // namespace eng::desktop::shaders
