#include "LevelView.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "content/catalog/Droids.h"
#include "content/catalog/Weapons.h"
#include "content/catalog/Worlds.h"
#include "content/templates/world/LevelPlaces.h"
#include "content/templates/world/Terrain.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"

namespace e2e {
namespace {

using eng::Vec3;
using content::templates::Piece;

constexpr float kNoHit = std::numeric_limits<float>::infinity();
constexpr float kGroundReach = 150;   // metres from the camera: near enough to be sharp and clear of haze
constexpr float kMargin = 0.8f;       // metres a ground sample keeps from a shadow's or surface's edge
constexpr float kGroundTop = 0.04f;   // between the plazas' and the roads' tops

Vec3 Read(const nlohmann::json& triple) {
  return {triple.at(0).get<float>(), triple.at(1).get<float>(), triple.at(2).get<float>()};
}

// Distance along the ray to the box, or kNoHit.
float HitBox(const Vec3& o, const Vec3& d, const Vec3& lo, const Vec3& hi) {
  float near = 0, far = kNoHit;
  for (int a = 0; a < 3; ++a) {
    if (std::fabs(d[a]) < 1e-8f) {
      if (o[a] < lo[a] || o[a] > hi[a]) return kNoHit;
      continue;
    }
    float t0 = (lo[a] - o[a]) / d[a], t1 = (hi[a] - o[a]) / d[a];
    if (t0 > t1) std::swap(t0, t1);
    near = std::max(near, t0);
    far = std::min(far, t1);
    if (near > far) return kNoHit;
  }
  return near;
}

bool Inside(const Piece& p, const Vec3& at, float margin) {
  return std::fabs(at.x - p.base.x) <= p.size.x / 2 - margin && std::fabs(at.z - p.base.z) <= p.size.z / 2 - margin;
}

}  // namespace

LevelView::LevelView(const content::catalog::LevelRow& level, const nlohmann::json& view, int width, int height)
    : level_(level), height_(height) {
  const content::catalog::WorldRow& row = level.world;
  const content::templates::LevelPlaces places = content::templates::PlacesOf(level);
  plan_ = content::templates::PlanCity(row, places.open());
  auto box = [](const Piece& p, float grow = 0) {
    const Vec3 half(p.size.x / 2 + grow, 0, p.size.z / 2 + grow);
    return Box{p.base - half - Vec3(0, grow, 0), p.base + half + Vec3(0, p.size.y + grow, 0)};
  };
  for (const auto* kind : {&plan_.buildings, &plan_.containers, &plan_.cranes, &plan_.bridgeDecks, &plan_.bridgeParts, &plan_.quays}) {
    for (const Piece& p : *kind) {
      solids_.push_back(box(p));
      wideCasters_.push_back(box(p, 1));
    }
  }
  for (const Piece& p : plan_.buildings) casters_.push_back(box(p));
  for (const content::templates::Tree& t : plan_.trees) {
    const float crown = t.height * 0.55f;
    const Piece around{t.base, {crown, t.height, crown}};
    solids_.push_back(box(around));
    wideCasters_.push_back(box(around, 1));
  }
  // What stands in the level besides its world: a generous box round each.
  auto actor = [this](const Vec3& at, float half, float top) {
    actors_.push_back({at - Vec3(half, 1, half), at + Vec3(half, top, half)});
  };
  for (const content::catalog::ObjectiveRow& objective : level.objectives) {
    actor(objective.finishPoint, 4, 9);
    actor(objective.finishPoint + content::catalog::kEnemyOffsetFromBeacon, 4, 7);
  }
  for (const content::catalog::DroidPlacement& droid : level.droids) actor(droid.at, 4, 6);
  for (const content::catalog::MechPlacement& mech : level.mechs) actor(mech.at, 5, 10);
  // A tank moves little in the seconds a picture is taken after: round where it stands.
  for (const std::vector<Vec3>& drive : places.drives) actor(drive.front(), 7, 4);

  if (!view.is_object() || !view.contains("camera") || !view.contains("sun")) return;
  const nlohmann::json& lens = view["camera"];
  world_.app().screenWidth = width;
  world_.app().screenHeight = height;
  eng::GameObject& holder = world_.CreateObject("ReportedCamera");
  const nlohmann::json& q = lens.at("rotation");
  holder.transform().SetPosition(Read(lens.at("position")));
  holder.transform().SetRotation(eng::Quat(q.at(3).get<float>(), q.at(0).get<float>(), q.at(1).get<float>(), q.at(2).get<float>()));
  eng::Camera& camera = holder.AddComponent<eng::Camera>();
  camera.fieldOfView = lens.at("fieldOfView").get<float>();
  camera.nearClipPlane = lens.at("nearClipPlane").get<float>();
  camera.farClipPlane = lens.at("farClipPlane").get<float>();
  sun_ = eng::math::Normalized(Read(view["sun"].at("direction")));
  camera_ = &camera;
}

LevelView::~LevelView() = default;

float LevelView::Nearest(const Vec3& from, const Vec3& direction, const std::vector<Box>& boxes) const {
  float best = kNoHit;
  for (const Box& b : boxes) best = std::min(best, HitBox(from, direction, b.min, b.max));
  return best;
}

bool LevelView::Blocked(const Vec3& from, const Vec3& direction, float reach, const std::vector<Box>& boxes) const {
  for (const Box& b : boxes) {
    if (HitBox(from, direction, b.min, b.max) < reach) return true;
  }
  return false;
}

// In a building's shadow with a margin all round: the sun's way back from the point and from
// points a little to each side passes through a building.
bool LevelView::Shaded(const Vec3& ground) const {
  for (const Vec3& step : {Vec3(0), Vec3(kMargin, 0, 0), Vec3(-kMargin, 0, 0), Vec3(0, 0, kMargin), Vec3(0, 0, -kMargin)}) {
    if (!Blocked(ground + step, -sun_, 400, casters_)) return false;
  }
  return true;
}

// In full sun with a margin: nothing of the world, nor anything standing in the level, is in the
// sun's way from here or from nearby.
bool LevelView::Sunlit(const Vec3& ground) const {
  for (const Vec3& step : {Vec3(0), Vec3(kMargin, 0, 0), Vec3(-kMargin, 0, 0), Vec3(0, 0, kMargin), Vec3(0, 0, -kMargin)}) {
    if (Blocked(ground + step, -sun_, 400, wideCasters_) || Blocked(ground + step, -sun_, 400, actors_)) return false;
  }
  return true;
}

// Roads lie on top of the blocks' plazas and lawns; a sample near an edge between surfaces has none.
std::string LevelView::SurfaceAt(const Vec3& ground) const {
  const std::pair<const std::vector<Piece>*, const char*> layers[] = {
      {&plan_.roads, "road"}, {&plan_.plazas, "plaza"}, {&plan_.parks, "park"}};
  for (const auto& [pieces, name] : layers) {
    bool touched = false;
    for (const Piece& p : *pieces) {
      if (Inside(p, ground, kMargin)) return name;
      touched = touched || Inside(p, ground, -kMargin);
    }
    if (touched) return "";
  }
  return "grass";
}

bool LevelView::NearAnActor(const Vec3& ground) const {
  for (const Box& b : actors_) {
    if (ground.x > b.min.x && ground.x < b.max.x && ground.z > b.min.z && ground.z < b.max.z) return true;
  }
  return false;
}

PixelClass LevelView::Classify(int x, int y) const {
  if (!camera_) return {};
  const eng::Ray ray = camera_->ScreenPointToRay(eng::Vec2(static_cast<float>(x) + 0.5f, static_cast<float>(height_ - y) - 0.5f));
  const Vec3 o = ray.origin, d = ray.direction;
  const float solid = Nearest(o, d, solids_);
  if (Nearest(o, d, actors_) < std::min(solid, 700.0f)) return {};
  const content::catalog::WorldRow& row = level_.world;

  // Level ground: flat, where the level is played.
  if (d.y < -1e-4f) {
    const float t = (kGroundTop - o.y) / d.y;
    const Vec3 g = o + d * t;
    for (const content::templates::LevelGround& area : content::templates::LevelGrounds(row)) {
      const bool inside = g.x > area.minX + 2 && g.x < area.maxX - 2 && g.z > area.minZ + 2 && g.z < area.maxZ - 2;
      if (!inside || t >= solid || t > kGroundReach || NearAnActor(g)) continue;
      const std::string surface = SurfaceAt(g);
      if (surface.empty()) return {};
      if (Shaded(g)) return {PixelKind::ShadedGround, surface};
      if (Sunlit(g)) return {PixelKind::SunlitGround, surface};
      return {};
    }
  }
  // Further out: march along the ray over the terrain until it meets the ground or leaves it.
  const float half = row.terrainSize / 2;
  for (float t = 1; t < 900 && t < solid; t += std::max(1.5f, t * 0.01f)) {
    const Vec3 p = o + d * t;
    if (std::fabs(p.x) > half || std::fabs(p.z) > half) return {PixelKind::Sky, ""};
    const float ground = content::templates::TerrainHeight(row, p.x, p.z);
    if (p.y > ground) continue;
    // A hill is ground well above the level's, seen where a flat world would show sky.
    return ground > 3 && d.y > 0 ? PixelClass{PixelKind::Hill, ""} : PixelClass{};
  }
  return {};
}

}  // namespace e2e
