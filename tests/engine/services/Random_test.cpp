/*
 * Checks the random generator for repeatability, ranges and even spread. The statistical tests use
 * fixed seeds, so a result repeats from run to run, and their tolerances are several standard
 * deviations wide, so a sound generator should pass with other seeds too. Each draw advances the
 * generator, which makes the order of calls part of what is tested.
 */
#include "engine/services/Random.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace eng {
namespace {

TEST(Random, SameSeedGivesTheSameSequenceAndReseedingRestartsIt) {
  Random a(42), b(42), c(43);
  std::vector<float> first;
  for (int i = 0; i < 50; ++i) first.push_back(a.Value());
  bool differs = false;
  for (int i = 0; i < 50; ++i) {
    EXPECT_EQ(b.Value(), first[i]);
    // c draws in each round, because |= does not short-circuit, and so keeps step with the others.
    // One value may coincide by chance, so a single difference is enough.
    differs |= c.Value() != first[i];
  }
  EXPECT_TRUE(differs);
  a.Seed(42);
  EXPECT_EQ(a.Value(), first[0]);
}

// Pins the mapping from the generator to floats: a change here changes every headless replay.
TEST(Random, DefaultSeedSequenceIsStable) {
  // The three expected values belong to this order of calls; swapping or adding a draw changes
  // those after it.
  Random random(Random::kDefaultSeed);
  EXPECT_FLOAT_EQ(random.Value(), 0.393912077f);
  EXPECT_EQ(random.Range(0, 1000), 843);
  EXPECT_FLOAT_EQ(random.Range(-1.0f, 1.0f), 0.515783906f);
}

TEST(Random, ValuesStayInTheirRanges) {
  Random random(7);
  for (int i = 0; i < 2000; ++i) {
    const float v = random.Value();
    EXPECT_GE(v, 0.0f);
    EXPECT_LE(v, 1.0f);
    const float f = random.Range(-2.5f, 4.0f);
    EXPECT_GE(f, -2.5f);
    EXPECT_LE(f, 4.0f);
    const int n = random.Range(-10, 10);
    EXPECT_GE(n, -10);
    // An integer range excludes its upper bound, while the float range above may reach it.
    EXPECT_LT(n, 10);
  }
}

TEST(Random, IntegerRangeCoversEveryValueAndHandlesEmptyRanges) {
  Random random(11);
  std::vector<int> hits(5, 0);
  for (int i = 0; i < 1000; ++i) ++hits[random.Range(0, 5)];
  // The standard deviation is about 13, so 120 lies more than six of them below the mean.
  for (int h : hits) EXPECT_GT(h, 120);  // about 200 each

  struct Case { int min, max, expected; };
  // When max is not above min the result is min, so (5, 2) gives 5. The range (7, 8) is not empty
  // but holds just the 7.
  const Case empty[] = {{3, 3, 3}, {5, 2, 5}, {-4, -9, -4}, {7, 8, 7}};
  for (const Case& c : empty) EXPECT_EQ(random.Range(c.min, c.max), c.expected) << c.min << ".." << c.max;
  // The width of this range is 4294967295, which does not fit an int.
  const int extreme = random.Range(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
  EXPECT_LT(extreme, std::numeric_limits<int>::max());
}

TEST(Random, GeometricSamplesHaveTheirShapeAndSpreadEvenly) {
  Random random(3);
  glm::vec3 sphereMean(0.0f);
  int upperHalf = 0;
  const int n = 4000;
  for (int i = 0; i < n; ++i) {
    const glm::vec3 on = random.OnUnitSphere();
    EXPECT_NEAR(glm::length(on), 1.0f, 1e-5f);
    sphereMean += on / float(n);
    upperHalf += on.y > 0.0f ? 1 : 0;
    EXPECT_LE(glm::length(random.InsideUnitSphere()), 1.0f + 1e-5f);
    EXPECT_LE(glm::length(random.InsideUnitCircle()), 1.0f + 1e-5f);
    EXPECT_NEAR(glm::length(random.Rotation()), 1.0f, 1e-5f);
  }
  // For 4000 even directions the mean has a typical length of 1/sqrt(4000), about 0.016, so a
  // lopsided spread exceeds the bound.
  EXPECT_LT(glm::length(sphereMean), 0.06f);
  EXPECT_NEAR(upperHalf, n / 2, n / 20);
}

TEST(Random, InsideSamplesFillTheVolumeNotTheCentre) {
  // Uniform in the unit ball: half the points lie beyond radius 0.5^(1/3) ≈ 0.794; in the disc,
  // beyond 0.5^(1/2) ≈ 0.707.
  Random random(5);
  int outerBall = 0, outerDisc = 0;
  const int n = 4000;
  for (int i = 0; i < n; ++i) {
    // A radius drawn evenly from 0 to 1 would put about 825 of the 4000 points out here, far below
    // the 1800 required; for the disc it would be about 1170.
    outerBall += glm::length(random.InsideUnitSphere()) > 0.7937f ? 1 : 0;
    outerDisc += glm::length(random.InsideUnitCircle()) > 0.7071f ? 1 : 0;
  }
  EXPECT_NEAR(outerBall, n / 2, n / 20);
  EXPECT_NEAR(outerDisc, n / 2, n / 20);
}

TEST(Random, RotationsTurnForwardEvenlyOverTheSphere) {
  Random random(9);
  glm::vec3 mean(0.0f);
  const int n = 4000;
  // This follows where the forward axis ends up, so it says nothing about the roll around that
  // axis.
  for (int i = 0; i < n; ++i) mean += random.Rotation() * glm::vec3(0, 0, 1) / float(n);
  EXPECT_LT(glm::length(mean), 0.06f);
}

}  // namespace
}  // namespace eng
