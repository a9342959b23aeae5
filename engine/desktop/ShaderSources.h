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
out vec3 vParams;
void main() {
  mat4 model = mat4(aModel0, aModel1, aModel2, aModel3);
  vec4 world = model * vec4(aPosition, 1.0);
  vWorld = world.xyz;
  vNormal = transpose(inverse(mat3(model))) * aNormal;
  vColor = aColor;
  vTint = aTint;
  vParams = aParams.xyz;
  vLocal = aPosition;
  vPattern = aPattern;
  gl_Position = uViewProjection * world;
}
)";

// A soft shoulder instead of a hard clip where sun, specular and lamps add up past white; below
// 0.8 colours stay as content picked them.
#define ENG_TONE_GLSL                                                       \
  "vec3 toneCurve(vec3 c) {\n"                                              \
  "  vec3 over = max(c - 0.8, 0.0);\n"                                      \
  "  return min(c, vec3(0.8)) + 0.2 * (1.0 - exp(-over / 0.2));\n"          \
  "}\n"

// Sun shadows from up to three cascades side by side in one depth atlas; each matrix maps a world
// position to its cascade's atlas coordinates and depth. Filtered by the hardware's 2 x 2
// comparison and, at higher quality, by a ring of taps around it.
#define ENG_SHADOW_GLSL                                                     \
  "uniform int uCascadeCount;\n"                                            \
  "uniform mat4 uShadowMatrix[3];\n"                                        \
  "uniform float uCascadeFar[3];\n"                                         \
  "uniform float uCascadeTexelWorld[3];\n"                                  \
  "uniform int uShadowTaps;\n"                                              \
  "uniform vec2 uShadowTexel;\n"                                            \
  "uniform sampler2DShadow uShadowMap;\n"                                   \
  "float sunShadow(vec3 world, vec3 n, float dist) {\n"                     \
  "  int i = 0;\n"                                                          \
  "  while (i < uCascadeCount && dist > uCascadeFar[i]) ++i;\n"             \
  "  if (i >= uCascadeCount) return 1.0;\n"                                 \
  "  vec3 p = (uShadowMatrix[i] * vec4(world + n * uCascadeTexelWorld[i] * 1.5, 1.0)).xyz;\n" \
  "  if (p.z >= 1.0) return 1.0;\n"                                         \
  "  p.z -= 0.0015;\n"                                                      \
  "  float lit = texture(uShadowMap, p);\n"                                 \
  "  if (uShadowTaps >= 4) {\n"                                             \
  "    lit += texture(uShadowMap, p + vec3(uShadowTexel * vec2( 1.2,  0.4), 0.0));\n" \
  "    lit += texture(uShadowMap, p + vec3(uShadowTexel * vec2(-0.4,  1.2), 0.0));\n" \
  "    lit += texture(uShadowMap, p + vec3(uShadowTexel * vec2(-1.2, -0.4), 0.0));\n" \
  "    lit += texture(uShadowMap, p + vec3(uShadowTexel * vec2( 0.4, -1.2), 0.0));\n" \
  "    lit /= 5.0;\n"                                                       \
  "  }\n"                                                                   \
  "  if (uShadowTaps >= 9) {\n"                                             \
  "    float ring = texture(uShadowMap, p + vec3(uShadowTexel * vec2( 2.2,  1.4), 0.0))\n" \
  "               + texture(uShadowMap, p + vec3(uShadowTexel * vec2(-1.4,  2.2), 0.0))\n" \
  "               + texture(uShadowMap, p + vec3(uShadowTexel * vec2(-2.2, -1.4), 0.0))\n" \
  "               + texture(uShadowMap, p + vec3(uShadowTexel * vec2( 1.4, -2.2), 0.0));\n" \
  "    lit = (lit * 5.0 + ring) / 9.0;\n"                                   \
  "  }\n"                                                                   \
  "  float fade = smoothstep(0.85, 1.0, dist / uCascadeFar[uCascadeCount - 1]);\n" \
  "  return mix(lit, 1.0, fade);\n"                                         \
  "}\n"

// Procedural surface detail in world space (SurfaceDetail): 1 asphalt, 2 grass, 3 concrete,
// 4 windows, 5 water. Changes the base colour, and for water and glass the normal and shine.
#define ENG_DETAIL_GLSL                                                     \
  "float hash12(vec2 p) { vec3 q = fract(vec3(p.xyx) * 0.1031); q += dot(q, q.yzx + 33.33); return fract((q.x + q.y) * q.z); }\n" \
  "float noise2(vec2 p) {\n"                                                \
  "  vec2 i = floor(p); vec2 f = fract(p); vec2 u = f * f * (3.0 - 2.0 * f);\n" \
  "  return mix(mix(hash12(i), hash12(i + vec2(1, 0)), u.x), mix(hash12(i + vec2(0, 1)), hash12(i + vec2(1, 1)), u.x), u.y);\n" \
  "}\n"                                                                     \
  "struct Detail { vec3 base; vec3 n; float shine; float glow; };\n"         \
  "Detail surfaceDetail(int kind, vec3 base, vec3 w, vec3 n, float time) {\n" \
  "  Detail d = Detail(base, n, 0.15, 0.0);\n"                              \
  "  if (kind == 1) {\n"                                                    \
  "    float grain = noise2(w.xz * 7.0) * 0.6 + noise2(w.xz * 23.0) * 0.4;\n" \
  "    d.base = base * (0.82 + 0.3 * grain) * (0.9 + 0.18 * noise2(w.xz * 0.21));\n" \
  "    d.shine = 0.05;\n"                                                   \
  "  } else if (kind == 2) {\n"                                             \
  "    float patches = noise2(w.xz * 0.07) * 0.6 + noise2(w.xz * 0.31) * 0.4;\n" \
  "    vec3 dry = base * vec3(1.35, 1.2, 0.7);\n"                           \
  "    d.base = mix(base, dry, smoothstep(0.45, 0.85, patches)) * (0.85 + 0.25 * noise2(w.xz * 3.1));\n" \
  "    float shore = 1.0 - smoothstep(-0.7, -0.05, w.y);\n"                   \
  "    d.base = mix(d.base, vec3(0.72, 0.66, 0.5), shore);\n"                \
  "    d.shine = 0.02;\n"                                                   \
  "  } else if (kind == 3) {\n"                                             \
  "    vec3 a = abs(n);\n"                                                  \
  "    vec2 uv = a.y > 0.5 ? w.xz : (a.x > a.z ? w.zy : w.xy);\n"           \
  "    vec2 seam = abs(fract(uv / 3.0) - 0.5);\n"                           \
  "    float line = step(0.47, max(seam.x, seam.y));\n"                     \
  "    d.base = base * (0.88 + 0.2 * noise2(uv * 2.3)) * (1.0 - 0.18 * line);\n" \
  "    d.shine = 0.06;\n"                                                   \
  "  } else if (kind == 4) {\n"                                             \
  "    if (abs(n.y) < 0.5) {\n"                                             \
  "      vec2 side = normalize(vec2(-n.z, n.x));\n"                        \
  "      vec2 cell = vec2(dot(w.xz, side) / 3.0, w.y / 3.4);\n"             \
  "      vec2 f = fract(cell);\n"                                           \
  "      float pane = step(0.18, f.x) * step(f.x, 0.82) * step(0.25, f.y) * step(f.y, 0.85);\n" \
  "      float lamp = step(0.82, hash12(floor(cell) + floor(w.xz * 0.01) * 17.0));\n" \
  "      vec3 glass = mix(vec3(0.16, 0.22, 0.3), vec3(0.95, 0.85, 0.55), lamp);\n" \
  "      d.base = mix(base * (0.92 + 0.1 * noise2(cell * 5.0)), glass, pane);\n" \
  "      d.shine = mix(0.06, 0.6, pane);\n"                                  \
  "      d.glow = pane * lamp * 0.35;\n"                                     \
  "    } else {\n"                                                          \
  "      d.base = base * (0.85 + 0.2 * noise2(w.xz * 1.7));\n"              \
  "    }\n"                                                                 \
  "  } else if (kind == 5) {\n"                                             \
  "    vec2 p = w.xz;\n"                                                    \
  "    float gx = cos(p.x * 0.9 + time * 1.3) * 0.6 + cos((p.x + p.y) * 1.7 - time * 2.1) * 0.4;\n" \
  "    float gz = cos(p.y * 1.1 - time * 1.1) * 0.6 + cos((p.x - p.y) * 1.5 + time * 1.7) * 0.4;\n" \
  "    d.n = normalize(n + vec3(gx, 0.0, gz) * 0.08);\n"                    \
  "    d.base = base * (0.9 + 0.15 * noise2(p * 0.4 + time * 0.2));\n"      \
  "    d.shine = 0.9;\n"                                                    \
  "  }\n"                                                                   \
  "  return d;\n"                                                           \
  "}\n"

inline constexpr const char* kMeshFragment = "#version 330 core\n" ENG_FOG_GLSL ENG_TONE_GLSL ENG_SHADOW_GLSL ENG_DETAIL_GLSL R"(
in vec3 vWorld;
in vec3 vNormal;
in vec4 vColor;
in vec4 vTint;
in vec3 vParams;
in vec3 vLocal;
in vec4 vPattern;
uniform vec3 uCameraPosition;
uniform vec3 uCameraForward;
uniform vec3 uSunDirection;
uniform vec3 uSunColor;
uniform vec3 uAmbient;
uniform vec3 uGroundAmbient;
uniform vec3 uSkyReflection;
uniform float uTime;
uniform int uPointCount;
uniform vec4 uPointPosition[8];  // xyz position, w range
uniform vec3 uPointColor[8];     // colour times intensity
uniform vec4 uPointCone[8];      // xyz direction, w cosine of the half angle (-1: all round)
out vec4 fragColor;
void main() {
  vec3 n = normalize(vNormal);
  if (!gl_FrontFacing) n = -n;
  vec3 base = vColor.rgb;
  if (vPattern.z > 0.0 || vPattern.w > 0.0) {
    vec2 uv = vec2(vLocal.x + vLocal.y, vLocal.z + vLocal.y) * 4.0 * vPattern.zw + vPattern.xy;
    base *= mod(floor(uv.x) + floor(uv.y), 2.0) < 1.0 ? 1.0 : 0.72;
  }
  Detail detail = surfaceDetail(int(vParams.z + 0.5), base, vWorld, n, uTime);
  base = detail.base;
  float dist = distance(uCameraPosition, vWorld);
  vec3 toLight = -uSunDirection;
  float diffuse = max(dot(detail.n, toLight), 0.0);
  float depth = dot(vWorld - uCameraPosition, uCameraForward);
  float shadow = diffuse > 0.0 && uCascadeCount > 0 ? sunShadow(vWorld, n, depth) : 1.0;
  vec3 light = mix(uGroundAmbient, uAmbient, detail.n.y * 0.5 + 0.5) + uSunColor * diffuse * shadow;
  vec3 toEye = normalize(uCameraPosition - vWorld);
  float power = detail.shine > 0.5 ? 96.0 : 32.0;
  float specular = diffuse > 0.0 ? pow(max(dot(detail.n, normalize(toLight + toEye)), 0.0), power) * detail.shine * shadow : 0.0;
  for (int i = 0; i < uPointCount; ++i) {
    vec3 d = uPointPosition[i].xyz - vWorld;
    float dist = length(d);
    vec3 l = d / max(dist, 0.0001);
    float fall = clamp(1.0 - dist / uPointPosition[i].w, 0.0, 1.0);
    float cone = uPointCone[i].w;
    float spot = cone <= -1.0 ? 1.0 : smoothstep(cone, mix(cone, 1.0, 0.3), dot(-l, uPointCone[i].xyz));
    light += uPointColor[i] * fall * fall * spot * max(dot(detail.n, l), 0.0);
  }
  vec3 c = base * light + uSunColor * specular;
  if (detail.shine > 0.5) {
    // Glass and water mirror the sky more the flatter they are seen.
    float fresnel = pow(1.0 - max(dot(detail.n, toEye), 0.0), 4.0);
    c = mix(c, uSkyReflection, fresnel * 0.6);
  }
  c = toneCurve(c);
  c = mix(c, base, max(vParams.y, detail.glow));
  c *= 1.0 - 0.95 * clamp(vParams.x, 0.0, 1.0);
  c = mix(c, vTint.rgb, clamp(vTint.a, 0.0, 1.0));
  fragColor = vec4(applyFog(c, dist), vColor.a);
}
)";

// Writes the depth of shadow casters as the sun sees them.
inline constexpr const char* kShadowVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 2) in vec4 aModel0;
layout(location = 3) in vec4 aModel1;
layout(location = 4) in vec4 aModel2;
layout(location = 5) in vec4 aModel3;
uniform mat4 uLightViewProjection;
void main() {
  gl_Position = uLightViewProjection * (mat4(aModel0, aModel1, aModel2, aModel3) * vec4(aPosition, 1.0));
}
)";

inline constexpr const char* kShadowFragment = R"(#version 330 core
void main() {}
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
uniform vec3 uSunDirection;  // the way the light travels
uniform vec3 uSunColor;      // black: no sun
out vec4 fragColor;
void main() {
  vec4 far = uInverseViewProjection * vec4(vNdc, 1.0, 1.0);
  vec3 dir = normalize(far.xyz / far.w - uCameraPosition);
  vec3 c = dir.y >= 0.0 ? mix(uHorizon, uZenith, pow(dir.y, 0.6))
                        : mix(uHorizon, uGround, pow(min(-dir.y * 4.0, 1.0), 0.7));
  // Haze: a pale band along the horizon, warmer on the sun's side.
  float toSun = max(dot(dir, -uSunDirection), 0.0);
  float haze = exp(-abs(dir.y) * 9.0);
  vec3 hazeColor = mix(uHorizon, uSunColor, 0.25 * toSun) * 1.06;
  c = mix(c, min(hazeColor, vec3(1.0)), haze * 0.5 * step(0.0, dir.y));
  // The sun: a disc with a glow around it.
  float disc = smoothstep(0.9994, 0.9997, toSun);
  float glow = pow(toSun, 180.0) * 0.45 + pow(toSun, 12.0) * 0.12;
  c += uSunColor * (glow + disc * 2.0) * step(-0.02, dir.y);
  fragColor = vec4(min(c, vec3(1.0)), 1.0);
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
#undef ENG_TONE_GLSL
#undef ENG_SHADOW_GLSL
#undef ENG_DETAIL_GLSL

}  // namespace eng::desktop::shaders
