#pragma once
// What a level's picture must show, worked out from the level's own description: its city plan
// and terrain (content/templates/world), the camera and sun the run reports under "view" in its
// snapshot, and the places where its beacons, enemies and vehicles stand. Each screen pixel a
// test samples is cast as a ray into that description and classified: level ground in a
// building's shadow or in full sun (and on which surface), hills against the sky, or sky.

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "content/catalog/Levels.h"
#include "content/templates/world/CityPlan.h"
#include "engine/core/World.h"
#include "engine/math/Math.h"

namespace eng {
class Camera;
}

namespace e2e {

enum class PixelKind { Unknown, ShadedGround, SunlitGround, Hill, Sky };

struct PixelClass {
  PixelKind kind = PixelKind::Unknown;
  std::string surface;  // ground: "road", "plaza", "park" or "grass"
};

class LevelView {
 public:
  // `view` is the snapshot's "view" object; false from ok() when it lacks the camera or sun.
  LevelView(const content::catalog::LevelRow& level, const nlohmann::json& view, int width, int height);
  ~LevelView();
  bool ok() const { return camera_ != nullptr; }

  // The pixel at column x, row y (rows from the top of the picture).
  PixelClass Classify(int x, int y) const;

 private:
  struct Box {
    eng::Vec3 min, max;
  };
  bool Blocked(const eng::Vec3& from, const eng::Vec3& direction, float reach, const std::vector<Box>& boxes) const;
  float Nearest(const eng::Vec3& from, const eng::Vec3& direction, const std::vector<Box>& boxes) const;
  bool Shaded(const eng::Vec3& ground) const;
  bool Sunlit(const eng::Vec3& ground) const;
  std::string SurfaceAt(const eng::Vec3& ground) const;
  bool NearAnActor(const eng::Vec3& ground) const;

  const content::catalog::LevelRow& level_;
  content::templates::CityPlan plan_;
  std::vector<Box> solids_;      // everything drawn that hides what is behind it
  std::vector<Box> casters_;     // buildings: what certainly casts a shadow
  std::vector<Box> wideCasters_; // everything that might, a little larger
  std::vector<Box> actors_;      // beacons, enemies, droids, mechs and tanks: neither ground nor sky
  eng::Vec3 sun_{0, -1, 0};      // the way sunlight travels
  eng::World world_;
  eng::Camera* camera_ = nullptr;
  int height_;
};

}  // namespace e2e
