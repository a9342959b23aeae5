/*
 * A plain float colour value with channel-wise arithmetic, blending and a few named constants.
 * Everything is constexpr and nothing outside Lerp's blend factor is clamped, so sums and products
 * may leave 0..1.
 */
#pragma once
// An RGBA colour with float channels in 0..1 (values outside are allowed, e.g. for HDR lights).

namespace eng {

struct Color {
  float r = 0, g = 0, b = 0, a = 1;

  constexpr Color() = default;
  constexpr Color(float red, float green, float blue, float alpha = 1.0f) : r(red), g(green), b(blue), a(alpha) {}

  // The same colour with another alpha.
  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

  friend constexpr bool operator==(const Color&, const Color&) = default;
  // Alpha is scaled along with the colour: white times 0.5 is half transparent as well as half
  // bright. Follow with WithAlpha to keep the opacity.
  friend constexpr Color operator*(const Color& c, float s) { return {c.r * s, c.g * s, c.b * s, c.a * s}; }
  friend constexpr Color operator*(const Color& x, const Color& y) { return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a}; }
  friend constexpr Color operator+(const Color& x, const Color& y) { return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a}; }

  // Channel-wise blend; t is clamped to 0..1.
  static constexpr Color Lerp(const Color& from, const Color& to, float t) {
    // Pins the blend to the endpoints: t = 1.5 gives `to` and t = -1 gives `from`.
    t = t < 0 ? 0 : (t > 1 ? 1 : t);
    return LerpUnclamped(from, to, t);
  }
  // Extrapolates outside 0..1: from 0.2 to 0.6 at t = 1.5 a channel becomes 0.8.
  static constexpr Color LerpUnclamped(const Color& from, const Color& to, float t) {
    return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
            from.a + (to.a - from.a) * t};
  }

  static constexpr Color White() { return {1, 1, 1, 1}; }
  static constexpr Color Black() { return {0, 0, 0, 1}; }
  static constexpr Color Clear() { return {0, 0, 0, 0}; }
  static constexpr Color Red() { return {1, 0, 0, 1}; }
  static constexpr Color Green() { return {0, 1, 0, 1}; }
  static constexpr Color Blue() { return {0, 0, 1, 1}; }
  static constexpr Color Yellow() { return {1, 0.92f, 0.016f, 1}; }
  static constexpr Color Cyan() { return {0, 1, 1, 1}; }
  static constexpr Color Magenta() { return {1, 0, 1, 1}; }
  static constexpr Color Gray() { return {0.5f, 0.5f, 0.5f, 1}; }
};

}  // namespace eng
