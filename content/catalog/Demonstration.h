#pragma once
// The demonstration scene: where everything stands, the camera's flight, how fast the dinosaur
// and the dummies move, and the clip on the UI image. Positions in scene units (x right, y up,
// z forward), times in seconds, angles in degrees.

#include <array>
#include <string_view>

#include "engine/math/Math.h"
#include "engine/render/Color.h"

namespace content::catalog {

inline constexpr std::string_view kDemonstrationScene = "Demonstration";

struct PathNodeRow {
  const char* name = "";
  eng::Vec3 position{};
  eng::Vec3 lookAt{};
  float rest = 0;  // seconds spent at the node
};

struct DummyRow {
  const char* name = "";
  eng::Vec3 position{};
  float yaw = 0;
  bool canWalk = false;
};

struct DemonstrationRow {
  // The camera flies these in turn, legTime seconds a leg, then rides with the dinosaur.
  std::array<PathNodeRow, 4> path{{{.name = "Overview", .position = {20, 10, -20}, .lookAt = {0, 1, 2}},
                                   {.name = "Yard", .position = {20, 6, 14}, .lookAt = {0, 1, 4}, .rest = 1},
                                   {.name = "Dummies", .position = {-12, 5, 12}, .lookAt = {0, 1, 2}},
                                   {.name = "BehindTheDinosaur", .position = {4, 9, -23}, .lookAt = {0, 3, 0}}}};
  float legTime = 2;

  eng::Vec3 dinosaurStart{0, 0, -12};
  float dinosaurWalkSpeed = 3.5f;   // root motion of the walk clip
  float biteLength = 1.2f;          // the bite clip
  float biteBlowsUpAt = 0.75f;      // share of the bite clip at which the prey is blown up
  float frightenDistance = 8;       // mouth to prey
  float catchDistance = 1.5f;
  eng::Color dinosaurSkin{0.32f, 0.55f, 0.25f, 1};
  eng::Color dinosaurBelly{0.78f, 0.74f, 0.5f, 1};

  // The wall across the yard and its door, hinged at x = doorHinge.x and doorWidth wide.
  float wallZ = 0;
  float wallHalfLength = 14;
  float wallHeight = 5.5f;
  eng::Vec3 doorHinge{-2, 0, 0};
  float doorWidth = 4;
  float doorOpenTime = 1.5f;        // the opening clip, which then starts the demonstration
  float doorSwing = -90;            // degrees about y, opening away from the dinosaur

  std::array<DummyRow, 3> dummies{{{.name = "RunningDummy", .position = {0, 0, 7}, .canWalk = true},
                                   {.name = "IdleDummyLeft", .position = {-7, 0, 9}, .yaw = 150},
                                   {.name = "IdleDummyRight", .position = {7, 0, 11}, .yaw = 210}}};
  float dummyRunSpeed = 2;          // root motion at "Forward" 1
  eng::Color dummyPaint{0.95f, 0.62f, 0.12f, 1};

  // The rolling ball the player drives (the minimal motor) and the zones it can roll into.
  eng::Vec3 ballStart{9, 0.6f, -11};
  float ballSpeed = 4;
  eng::Vec3 onceZone{9, 1, -7};     // fires its enter once
  eng::Vec3 repeatingZone{9, 1, -3}; // fires on every entry
  eng::Vec3 zoneSize{3, 2, 3};

  const char* video = "videos/demonstration.mp4";  // in the program's data folder
};

inline const DemonstrationRow& Demonstration() {
  static const DemonstrationRow row;
  return row;
}

}  // namespace content::catalog
