#pragma once
// GLSL 3.30 sources of the scene passes. Everything is lit and fogged in display (gamma) space:
// the colours content picks are the colours seen in full light.

namespace eng::desktop::shaders {

// Fog shared by every pass: uFogMode 0 off, 1 linear (start, end), 2 exp, 3 exp squared (density).
// fogFactor is the share of a surface's own colour left at a distance.
#define ENG_FOG_GLSL                                                        \
  "uniform int uFogMode;\n"                                                 \
  "uniform vec3 uFogParams;\n"                                              \
  "uniform vec3 uFogColor;\n"                                               \
  "float fogFactor(float dist) {\n"                                         \
  "  float f = 1.0;\n"                                                      \
  "  if (uFogMode == 1) f = clamp((uFogParams.y - dist) / max(uFogParams.y - uFogParams.x, 0.001), 0.0, 1.0);\n" \
  "  else if (uFogMode == 2) f = exp(-uFogParams.z * dist);\n"              \
  "  else if (uFogMode == 3) { float k = uFogParams.z * dist; f = exp(-k * k); }\n" \
  "  return f;\n"                                                           \
  "}\n"                                                                     \
  "vec3 applyFog(vec3 c, float dist) { return mix(uFogColor, c, fogFactor(dist)); }\n"

// Where nothing varies the light across a surface (no shadows, lamps or detail: the low preset),
// the lit pass lights each vertex instead of each pixel. Flat faces come out the same, the
// terrain's smooth slopes nearly so; only the sun's small highlight is left out.
#define ENG_VERTEX_LIGHT_GLSL "#define VERTEX_LIGHT (CASCADES == 0 && LAMPS == 0 && DETAIL == 0)\n"

// The lit pass's vertex stage, compiled with the fragment stage's values in front of it.
inline constexpr const char* kMeshVertexBody = ENG_VERTEX_LIGHT_GLSL R"(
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
#if VERTEX_LIGHT
uniform vec3 uSunDirection;
uniform vec3 uSunColor;
uniform vec3 uAmbient;
uniform vec3 uGroundAmbient;
out vec3 vLight;
#endif
#if CASCADES == 1
// With one cascade there is no choosing per pixel: each vertex finds its place in the shadow map
// (pushed off the surface along its normal by a texel and a half), the pixels interpolate it.
uniform mat4 uShadowMatrix[1];
uniform float uCascadeTexelWorld[1];
out vec3 vShadow;
#endif
void main() {
  mat4 model = mat4(aModel0, aModel1, aModel2, aModel3);
  vec4 world = model * vec4(aPosition, 1.0);
  vWorld = world.xyz;
  // The normal matrix as the cofactors of the model's 3 x 3 part: the inverse transpose up to a
  // scale the fragment shader normalises away, without a matrix inverse for every vertex.
  mat3 m = mat3(model);
  mat3 cofactors = mat3(cross(m[1], m[2]), cross(m[2], m[0]), cross(m[0], m[1]));
  vNormal = cofactors * aNormal * sign(dot(m[0], cofactors[0]));
#if VERTEX_LIGHT
  vec3 n = normalize(vNormal);
  vLight = mix(uGroundAmbient, uAmbient, n.y * 0.5 + 0.5) + uSunColor * max(dot(n, -uSunDirection), 0.0);
#endif
#if CASCADES == 1
  vShadow = (uShadowMatrix[0] * vec4(world.xyz + normalize(vNormal) * uCascadeTexelWorld[0] * 1.5, 1.0)).xyz;
#endif
  vColor = aColor;
  vTint = aTint;
  vParams = aParams.xyz;
  vLocal = aPosition;
  vPattern = aPattern;
  gl_Position = uViewProjection * world;
}
)";

// The lit mesh pass. Compiled once per setting in use, with values defined in front of it:
// CASCADES, the sun's shadow cascades (0..3), TAPS, filtered shadow samples (1, 4 or 9), DETAIL,
// the surface detail painted (SurfaceDetail: 0 none, 1 asphalt, 2 grass, 3 concrete, 4 windows,
// 5 water), PATTERN, 1 for materials shown as a checker, and LAMPS, the point and spot lights reaching the draw's meshes (0, 1, 2, 4 or 8). A
// software rasteriser runs every branch and loop of a shader for every pixel, so what a draw does
// not need is compiled out.
inline constexpr const char* kMeshFragmentBody = ENG_FOG_GLSL ENG_VERTEX_LIGHT_GLSL R"(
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
#if LAMPS > 0
uniform vec4 uPointPosition[LAMPS];  // xyz position, w range
uniform vec3 uPointColor[LAMPS];     // colour times intensity (black: an unused slot)
uniform vec4 uPointCone[LAMPS];      // xyz direction, w cosine of the half angle (-1: all round)
#endif
out vec4 fragColor;

#if VERTEX_LIGHT
in vec3 vLight;
#endif
#if CASCADES > 0
// Sun shadows from the cascades side by side in one depth atlas; each matrix maps a world position
// to its cascade's atlas coordinates and depth. Filtered by the hardware's 2 x 2 comparison and,
// at higher quality, by a ring of taps around it.
uniform mat4 uShadowMatrix[CASCADES];
uniform float uCascadeFar[CASCADES];
uniform float uCascadeTexelWorld[CASCADES];
uniform vec2 uShadowTexel;
uniform sampler2DShadow uShadowMap;
#if CASCADES == 1
in vec3 vShadow;
#endif
float sunShadow(vec3 world, vec3 n, float depth) {
#if CASCADES == 1
  vec3 p = vShadow;
#else
  int i = 0;
#if CASCADES > 1
  if (depth > uCascadeFar[0]) i = 1;
#endif
#if CASCADES > 2
  if (depth > uCascadeFar[1]) i = 2;
#endif
  vec3 p = (uShadowMatrix[i] * vec4(world + n * uCascadeTexelWorld[i] * 1.5, 1.0)).xyz;
#endif
  p.z -= 0.0015;
  float lit = texture(uShadowMap, p);
#if TAPS >= 4
  lit += texture(uShadowMap, p + vec3(uShadowTexel * vec2( 1.2,  0.4), 0.0));
  lit += texture(uShadowMap, p + vec3(uShadowTexel * vec2(-0.4,  1.2), 0.0));
  lit += texture(uShadowMap, p + vec3(uShadowTexel * vec2(-1.2, -0.4), 0.0));
  lit += texture(uShadowMap, p + vec3(uShadowTexel * vec2( 0.4, -1.2), 0.0));
#if TAPS >= 9
  lit += texture(uShadowMap, p + vec3(uShadowTexel * vec2( 2.2,  1.4), 0.0));
  lit += texture(uShadowMap, p + vec3(uShadowTexel * vec2(-1.4,  2.2), 0.0));
  lit += texture(uShadowMap, p + vec3(uShadowTexel * vec2(-2.2, -1.4), 0.0));
  lit += texture(uShadowMap, p + vec3(uShadowTexel * vec2( 1.4, -2.2), 0.0));
  lit /= 9.0;
#else
  lit /= 5.0;
#endif
#endif
  // Fade out towards the shadow distance, and nothing beyond it.
  float fade = clamp((depth / uCascadeFar[CASCADES - 1] - 0.85) / 0.15, 0.0, 1.0);
  return mix(lit, 1.0, fade);
}
#endif

// The tone curve: colours up to the knee stay as content picked them, brighter light (the sun on a
// pale wall, highlights) rolls off towards white instead of clipping flat. No bloom, no exposure:
// one compare and one divide per channel.
vec3 toneCurve(vec3 c) {
  const float knee = 0.8;
  vec3 over = max(c - knee, 0.0);
  return min(c, vec3(knee)) + over / (1.0 + over * (1.0 / (1.0 - knee)));
}

#if DETAIL == 5
// The ground under the water, from the terrain's heights: how deep the water is at a point.
uniform sampler2D uGroundHeights;
uniform mat4 uWorldToGround;  // world to the unit ground (x, z in -0.5..0.5)
uniform vec4 uGroundRowY;     // the ground's model matrix row giving world height
uniform vec3 uGroundGrid;     // columns, rows, and 1 when there is a ground (0: deep everywhere)
float waterDepth(vec3 w) {
  if (uGroundGrid.z <= 0.0) return 100.0;
  vec3 l = (uWorldToGround * vec4(w, 1.0)).xyz;
  vec2 uv = ((l.xz + 0.5) * (uGroundGrid.xy - 1.0) + 0.5) / uGroundGrid.xy;
  float h = texture(uGroundHeights, uv).r;
  return w.y - dot(uGroundRowY, vec4(l.x, h, l.z, 1.0));
}
#endif

float hash12(vec2 p) { vec3 q = fract(vec3(p.xyx) * 0.1031); q += dot(q, q.yzx + 33.33); return fract((q.x + q.y) * q.z); }
float noise2(vec2 p) {
  vec2 i = floor(p); vec2 f = fract(p); vec2 u = f * f * (3.0 - 2.0 * f);
  return mix(mix(hash12(i), hash12(i + vec2(1, 0)), u.x), mix(hash12(i + vec2(0, 1)), hash12(i + vec2(1, 1)), u.x), u.y);
}

void main() {
  vec3 n = normalize(vNormal);
  if (!gl_FrontFacing) n = -n;
  vec3 base = vColor.rgb;
#if PATTERN
  vec2 uv = vec2(vLocal.x + vLocal.y, vLocal.z + vLocal.y) * 4.0 * vPattern.zw + vPattern.xy;
  base *= mod(floor(uv.x) + floor(uv.y), 2.0) < 1.0 ? 1.0 : 0.72;
#endif
  vec3 w = vWorld;
  float shine = 0.15;
  float glow = 0.0;
#if DETAIL == 1
  {
  // Asphalt: fine grain and wide worn patches.
  float grain = noise2(w.xz * 7.0) * 0.6 + noise2(w.xz * 23.0) * 0.4;
  base *= (0.82 + 0.3 * grain) * (0.9 + 0.18 * noise2(w.xz * 0.21));
  shine = 0.05;
  }
#elif DETAIL == 2
  {
  // Grass: dry and lush patches, a sandy shore where the ground dips under the water.
  float patches = noise2(w.xz * 0.07) * 0.6 + noise2(w.xz * 0.31) * 0.4;
  base = mix(base, base * vec3(1.35, 1.2, 0.7), smoothstep(0.45, 0.85, patches)) * (0.85 + 0.25 * noise2(w.xz * 3.1));
  base = mix(base, vec3(0.72, 0.66, 0.5), 1.0 - smoothstep(-0.7, -0.05, w.y));
  shine = 0.02;
  }
#elif DETAIL == 3
  {
  // Concrete: slabs three metres across with seams, in the plane the surface faces.
  vec3 a = abs(n);
  vec2 uv = a.y > 0.5 ? w.xz : (a.x > a.z ? w.zy : w.xy);
  vec2 seam = abs(fract(uv / 3.0) - 0.5);
  base *= (0.88 + 0.2 * noise2(uv * 2.3)) * (1.0 - 0.18 * step(0.47, max(seam.x, seam.y)));
  shine = 0.06;
  }
#elif DETAIL == 4
  {
  // Windows: a pane every three metres, a floor every 3.4, some of them lit; plain roofs.
  vec2 side = normalize(vec2(-n.z, n.x) + vec2(1e-4, 0.0));
  vec2 cell = vec2(dot(w.xz, side) / 3.0, w.y / 3.4);
  vec2 f = fract(cell);
  float pane = step(0.18, f.x) * step(f.x, 0.82) * step(0.25, f.y) * step(f.y, 0.85) * step(abs(n.y), 0.5);
  float lamp = step(0.82, hash12(floor(cell) + floor(w.xz * 0.01) * 17.0));
  vec3 glass = mix(vec3(0.16, 0.22, 0.3), vec3(0.95, 0.85, 0.55), lamp);
  base = mix(base * (0.9 + 0.12 * noise2(w.xz * 1.7 + w.y)), glass, pane);
  shine = mix(0.06, 0.6, pane);
  glow = pane * lamp * 0.35;
  }
#elif DETAIL == 5
  {
  // Water: waves running across the surface, tilting the normal.
  vec2 p = w.xz;
  float gx = cos(p.x * 0.9 + uTime * 1.3) * 0.6 + cos((p.x + p.y) * 1.7 - uTime * 2.1) * 0.4;
  float gz = cos(p.y * 1.1 - uTime * 1.1) * 0.6 + cos((p.x - p.y) * 1.5 + uTime * 1.7) * 0.4;
  n = normalize(n + vec3(gx, 0.0, gz) * 0.08);
  base *= 0.9 + 0.15 * noise2(p * 0.4 + uTime * 0.2);
  shine = 0.9;
  // The shore: lighter, greener shallows over the bank, and a line of foam that laps where the
  // water meets it.
  float depth = waterDepth(w);
  float shallow = 1.0 - smoothstep(0.0, 2.5, depth);
  base = mix(base, vec3(0.3, 0.58, 0.56), shallow * 0.6);
  float lap = depth + 0.22 * sin(dot(p, vec2(0.31, 0.53)) + uTime * 1.7);
  float foam = (1.0 - smoothstep(0.08, 0.55, lap)) * (0.7 + 0.3 * noise2(p * 1.3 + uTime * 0.4));
  base = mix(base, vec3(0.93, 0.96, 0.97), foam);
  shine *= 1.0 - foam;
  }
#endif
#if VERTEX_LIGHT
  vec3 light = vLight;
  float specular = 0.0;
#else
  vec3 toLight = -uSunDirection;
  float diffuse = max(dot(n, toLight), 0.0);
#if CASCADES > 0
  float shadow = sunShadow(vWorld, n, dot(vWorld - uCameraPosition, uCameraForward));
#else
  float shadow = 1.0;
#endif
  vec3 light = mix(uGroundAmbient, uAmbient, n.y * 0.5 + 0.5) + uSunColor * diffuse * shadow;
  vec3 toEye = normalize(uCameraPosition - vWorld);
  // x^32, or x^96 for glass and water, by squaring: cheaper than pow on a software rasteriser.
  float h = max(dot(n, normalize(toLight + toEye)), 0.0);
  float h2 = h * h; float h4 = h2 * h2; float h8 = h4 * h4; float h32 = h8 * h8; h32 *= h32;
  float highlight = shine > 0.5 ? h32 * h32 * h32 : h32;
  float specular = highlight * shine * shadow * step(0.0001, diffuse);
#if LAMPS > 0
  for (int i = 0; i < LAMPS; ++i) {
    vec3 d = uPointPosition[i].xyz - vWorld;
    float dist = length(d);
    vec3 l = d / max(dist, 0.0001);
    float fall = clamp(1.0 - dist / uPointPosition[i].w, 0.0, 1.0);
    float cone = uPointCone[i].w;
    float spot = cone <= -1.0 ? 1.0 : smoothstep(cone, mix(cone, 1.0, 0.3), dot(-l, uPointCone[i].xyz));
    light += uPointColor[i] * fall * fall * spot * max(dot(n, l), 0.0);
  }
#endif
#endif
  vec3 c = toneCurve(base * light + uSunColor * specular);
#if DETAIL >= 4
  {
  // Glass and water mirror the sky more the flatter they are seen.
  float facing = 1.0 - max(dot(n, toEye), 0.0);
  float fresnel = facing * facing;
  c = mix(c, uSkyReflection, fresnel * fresnel * 0.6 * smoothstep(0.3, 0.6, shine));
  }
#endif
  c = mix(c, base, max(vParams.y, glow));
  c *= 1.0 - 0.95 * clamp(vParams.x, 0.0, 1.0);
  c = mix(c, vTint.rgb, clamp(vTint.a, 0.0, 1.0));
  fragColor = vec4(applyFog(c, distance(uCameraPosition, vWorld)), vColor.a);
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
// nothing covers are shaded. Each corner carries its far-plane point in homogeneous world
// coordinates, which is linear across the screen, so a pixel finds its view ray with one divide.
inline constexpr const char* kSkyVertex = R"(#version 330 core
uniform mat4 uInverseViewProjection;
noperspective out vec4 vFar;
void main() {
  vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2)) * 2.0 - 1.0;
  vFar = uInverseViewProjection * vec4(p, 1.0, 1.0);
  gl_Position = vec4(p, 1.0, 1.0);
}
)";

// The gradient follows the view ray's height; a haze band in the fog's colour lies on the horizon
// (below it the fog colour alone, so fogged ground and sky meet without a seam), and the sun is a
// disc with a glow around it.
inline constexpr const char* kSkyFragment = R"(#version 330 core
noperspective in vec4 vFar;
uniform vec3 uCameraPosition;
uniform vec3 uZenith;
uniform vec3 uHorizon;
uniform vec3 uGround;
uniform vec3 uHaze;
uniform float uHazeStrength;  // 0: no haze band
uniform vec3 uSunDirection;   // the way the light travels
uniform vec3 uSunColor;
out vec4 fragColor;
void main() {
  vec3 dir = normalize(vFar.xyz / vFar.w - uCameraPosition);
  float up = max(dir.y, 0.0);
  vec3 c = dir.y >= 0.0 ? mix(uHorizon, uZenith, pow(up, 0.6))
                        : mix(uHorizon, uGround, sqrt(min(-dir.y * 4.0, 1.0)));
  float band = 1.0 - min(up * 4.0, 1.0);
  c = mix(c, uHaze, band * band * band * uHazeStrength);
  float toSun = max(dot(dir, -uSunDirection), 0.0);
  float t2 = toSun * toSun; float t8 = t2 * t2; t8 *= t8; float t64 = t8 * t8; t64 *= t64; t64 *= t64;
  float disc = smoothstep(0.99955, 0.9997, toSun) * step(0.0, dir.y);
  c = mix(c + uSunColor * (t64 * 0.35 + t8 * 0.06), uSunColor * 0.3 + vec3(0.75), disc);
  fragColor = vec4(min(c, vec3(1.0)), 1.0);
}
)";

// Particles are small: each is fogged once, at its centre, and fades out as it comes within a
// couple of metres of the camera (a puff in the lens would cover the screen and hide the view);
// one that has faded away is folded to nothing before it costs a pixel.
inline constexpr const char* kParticleVertex = "#version 330 core\n" ENG_FOG_GLSL R"(
layout(location = 0) in vec4 aCentreSize;
layout(location = 1) in vec4 aColor;
uniform mat4 uViewProjection;
uniform vec3 uCameraRight;
uniform vec3 uCameraUp;
uniform vec3 uCameraPosition;
out vec2 vCorner;
out vec4 vColor;
void main() {
  vCorner = vec2(float(gl_VertexID & 1), float((gl_VertexID >> 1) & 1)) * 2.0 - 1.0;
  float dist = distance(uCameraPosition, aCentreSize.xyz);
  float near = clamp((dist - 0.6 - 0.5 * aCentreSize.w) / 1.5, 0.0, 1.0);
  vColor = vec4(mix(uFogColor, aColor.rgb, fogFactor(dist)), aColor.a * near);
  vec3 world = aCentreSize.xyz + (uCameraRight * vCorner.x + uCameraUp * vCorner.y) * (0.5 * aCentreSize.w);
  gl_Position = vColor.a > 0.003 ? uViewProjection * vec4(world, 1.0) : vec4(0.0, 0.0, 2.0, 1.0);
}
)";

inline constexpr const char* kParticleFragment = R"(#version 330 core
in vec2 vCorner;
in vec4 vColor;
out vec4 fragColor;
void main() {
  // Full in the middle, soft to nothing at the rim (close to a smoothstep from 0.35 to 1).
  float t = clamp(1.0 - dot(vCorner, vCorner), 0.0, 1.0);
  float alpha = vColor.a * t * t * (3.0 - 2.0 * t);
  if (alpha <= 0.003) discard;
  fragColor = vec4(vColor.rgb, alpha);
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
#undef ENG_VERTEX_LIGHT_GLSL

}  // namespace eng::desktop::shaders
