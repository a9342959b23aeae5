#pragma once
// The game's random source. Sequences depend only on the seed (our own mapping from the 64-bit
// generator to floats, not the standard distributions, whose output differs between libraries),
// so headless runs with the same seed are reproducible.

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cstdint>
#include <random>

namespace eng {

class Random {
 public:
  static constexpr uint64_t kDefaultSeed = 20261223;

  explicit Random(uint64_t seed = kDefaultSeed);
  void Seed(uint64_t seed);

  // Uniform in [0, 1], both ends included.
  float Value();
  // Uniform in [min, max], both ends included (either order).
  float Range(float min, float max);
  // Uniform integer in [min, maxExclusive); min when maxExclusive <= min.
  int Range(int min, int maxExclusive);
  glm::vec3 OnUnitSphere();
  glm::vec3 InsideUnitSphere();
  glm::vec2 InsideUnitCircle();
  // A uniformly distributed rotation.
  glm::quat Rotation();

  // The game's shared source, one per run: it lives in the current world's run state (defined in
  // engine/core/RunState.cpp), so a new world starts from kDefaultSeed; the program seeds it from
  // --seed.
  static Random& Game();

 private:
  // Uniform in [0, 1) with 24 random bits (a float's precision).
  float Unit();

  std::mt19937_64 engine_;
};

}  // namespace eng
