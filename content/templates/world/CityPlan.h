#pragma once
// The layout of a level's city, worked out from its catalogue row alone: a grid of blocks split
// by roads, buildings on lots, parks with trees, bridges where roads cross the river, a harbour
// on the bank, trees on the hills. A plain description (no objects), so the same row gives the
// same plan and tests can read it; LevelWorld turns it into objects.

#include <span>
#include <vector>

#include "content/catalog/Worlds.h"
#include "engine/math/Math.h"

namespace content::templates {

// A box standing on the ground: `base` is the middle of its bottom face.
struct Piece {
  eng::Vec3 base{0.0f};
  eng::Vec3 size{1.0f};
  int look = 0;  // which of its kind's colours
};

struct Tree {
  eng::Vec3 base{0.0f};
  float height = 8;  // metres
};

struct CityPlan {
  std::vector<Piece> buildings;   // facades with windows
  std::vector<Piece> roads;       // flat strips (size.y is their thickness)
  std::vector<Piece> plazas;      // paved block grounds
  std::vector<Piece> parks;       // lawns
  std::vector<Piece> bridgeDecks; // over the river
  std::vector<Piece> bridgeParts; // piers and railings
  std::vector<Piece> quays;       // harbour quays and piers
  std::vector<Piece> containers;  // stacked on the quays
  std::vector<Piece> cranes;      // towers and booms
  std::vector<Tree> trees;
};

// What must stay open: `route` is the level's spawn point first, then each place it is fought
// over, in order; `posts` are further places things stand (droids, turrets). Nothing is built
// within `kClearance` of any of them or `kRouteClearance` of the ways from the spawn point to
// each route place and from each route place to the next: straight, or along x and z in either
// order, as a pilot steering by the axes flies them. `drives` are the ways vehicles drive (a tank
// from where it stands through its route's points and back to the first): nothing is built within
// `kRouteClearance` of their straight legs.
struct OpenPlaces {
  std::span<const eng::Vec3> route;
  std::span<const eng::Vec3> posts;
  std::span<const std::vector<eng::Vec3>> drives = {};
};
inline constexpr float kClearance = 16;
inline constexpr float kRouteClearance = 12;

CityPlan PlanCity(const catalog::WorldRow& row, const OpenPlaces& open);

// Whether a footprint (a box's base and size) comes within the clearances of `open`.
bool Obstructs(const Piece& piece, const OpenPlaces& open);

}  // namespace content::templates
