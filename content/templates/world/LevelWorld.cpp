/*
 * Turns a catalogue row and the places to keep open into scene objects under one "World" child of
 * the level. The ground and water come straight from the row, while the city is first laid out as
 * plain data by PlanCity and then built kind by kind. Flat pieces are only drawn; solid ones and
 * trees also get a box collider. One set of materials is made at the start and shared by all the
 * helpers.
 */
#include "content/templates/world/LevelWorld.h"

#include <memory>
#include <string>
#include <vector>

#include "content/catalog/Weapons.h"
#include "content/templates/Materials.h"
#include "content/templates/world/Terrain.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/MeshRenderer.h"

namespace content::templates {
namespace {

using eng::Color;
using eng::SurfaceDetail;
using MaterialPtr = std::shared_ptr<eng::Material>;

MaterialPtr Surface(const char* name, Color color, SurfaceDetail detail) {
  MaterialPtr material = Coloured(name, color);
  material->detail = detail;
  return material;
}

// Made once per level world and shared by its pieces.
struct WorldMaterials {
  explicit WorldMaterials(const catalog::WorldRow& row)
      : terrain(Surface("Terrain", row.grass, SurfaceDetail::Grass)),
        park(Surface("Park", Color(row.grass.r * 1.1f, row.grass.g * 1.12f, row.grass.b, 1), SurfaceDetail::Grass)) {}
  MaterialPtr terrain;
  MaterialPtr park;
  MaterialPtr road = Surface("Asphalt", Color(0.24f, 0.24f, 0.26f, 1), SurfaceDetail::Asphalt);
  MaterialPtr plaza = Surface("Pavement", Color(0.66f, 0.64f, 0.6f, 1), SurfaceDetail::Concrete);
  MaterialPtr concrete = Surface("Concrete", Color(0.6f, 0.6f, 0.58f, 1), SurfaceDetail::Concrete);
  MaterialPtr water = Surface("Water", Color(0.14f, 0.36f, 0.52f, 1), SurfaceDetail::Water);
  MaterialPtr bark = Coloured("Bark", Color(0.36f, 0.26f, 0.17f, 1));
  MaterialPtr leaves = Surface("Leaves", Color(0.2f, 0.42f, 0.18f, 1), SurfaceDetail::Grass);
  MaterialPtr crane = Surface("CranePaint", Color(0.9f, 0.62f, 0.1f, 1), SurfaceDetail::Concrete);
  std::vector<MaterialPtr> facades = {
      Surface("FacadeSand", Color(0.78f, 0.72f, 0.6f, 1), SurfaceDetail::Windows),
      Surface("FacadeGrey", Color(0.6f, 0.62f, 0.64f, 1), SurfaceDetail::Windows),
      Surface("FacadeBrick", Color(0.62f, 0.36f, 0.28f, 1), SurfaceDetail::Windows),
      Surface("FacadeGlass", Color(0.36f, 0.48f, 0.58f, 1), SurfaceDetail::Windows),
  };
  std::vector<MaterialPtr> containers = {
      Surface("ContainerRed", Color(0.7f, 0.2f, 0.15f, 1), SurfaceDetail::Concrete),
      Surface("ContainerBlue", Color(0.15f, 0.3f, 0.6f, 1), SurfaceDetail::Concrete),
      Surface("ContainerGreen", Color(0.2f, 0.5f, 0.3f, 1), SurfaceDetail::Concrete),
      Surface("ContainerWhite", Color(0.85f, 0.85f, 0.82f, 1), SurfaceDetail::Concrete),
  };
};

// The remainder keeps an index past the end in range: look 5 among four facades gives the second
// one, and a list of one ignores the look. The list must not be empty, or the remainder divides by
// zero.
const MaterialPtr& Pick(const std::vector<MaterialPtr>& looks, int look) {
  return looks[static_cast<size_t>(look) % looks.size()];
}

void Terrain(ObjectBuilder& world, const catalog::WorldRow& row, const WorldMaterials& look) {
  // Heights in the field run from 0 to 1, so y here is the full span from floor to ceiling and the
  // object stands at the floor. The drawn mesh and the collider need this same size to line up.
  const eng::Vec3 size(row.terrainSize, TerrainCeiling(row) - TerrainFloor(), row.terrainSize);
  const eng::Mesh mesh = eng::Mesh::Terrain(TerrainHeights(row), size);
  ObjectBuilder terrain = world.Child("Terrain").Tag("Ground").At({0, TerrainFloor(), 0});
  terrain.Add<eng::MeshRenderer>(mesh).SetSharedMaterial(look.terrain);
  // Solid where it is seen: the hills stop what flies or drives into them and the river's channel
  // is as deep as it looks. Where the level is played the ground is level, and boxes are that
  // ground (LevelGrounds says why); the height field lies just under them there.
  terrain.With<eng::MeshCollider>([&](eng::MeshCollider& ground) { ground.mesh = eng::Mesh::Terrain(TerrainColliderHeights(row), size); });
  int number = 0;
  for (const LevelGround& g : LevelGrounds(row)) {
    terrain.Child("LevelGround" + std::to_string(++number), [&g](ObjectBuilder& slab) {
      // The slab's parent sits at the terrain floor, so minus the floor brings the slab back to y
      // = 0: with a floor of -6 its local height would be 6.
      const eng::Vec3 centre((g.minX + g.maxX) / 2, -TerrainFloor(), (g.minZ + g.maxZ) / 2);
      slab.Tag("Ground").At(centre).With<eng::BoxCollider>([&g](eng::BoxCollider& box) {
        box.size = {g.maxX - g.minX, 1, g.maxZ - g.minZ};
        // The box is one metre high, so a centre half a metre down puts its top face exactly at
        // ground level.
        box.center = {0, -0.5f, 0};
      });
    });
  }
}

void Water(ObjectBuilder& world, const WorldMaterials& look) {
  // The surface reaches the outer edge of both banks, where the terrain is back at its full
  // height, so no gap opens between water and slope.
  const float width = catalog::kRiverSize.z + 2 * catalog::kRiverBankWidth;
  world.Child("RiverSurface")
      .At({catalog::kRiverCentre.x, catalog::kRiverWaterLevel, catalog::kRiverCentre.z})
      .Add<eng::MeshRenderer>(eng::Mesh::Plane(catalog::kRiverSize.x, width))
      .SetSharedMaterial(look.water);
}

// Each piece is a bare plane drawn from its x and z size, without a collider, so whatever crosses
// a road or lawn rests on the ground's own colliders.
void Flats(ObjectBuilder& parent, const char* name, const std::vector<Piece>& pieces, const MaterialPtr& material) {
  int number = 0;
  for (const Piece& p : pieces) {
    parent.Child(name + std::to_string(++number))
        .At(p.base)
        .Add<eng::MeshRenderer>(eng::Mesh::Plane(p.size.x, p.size.z))
        .SetSharedMaterial(material);
  }
}

void Solids(ObjectBuilder& parent, const char* name, const std::vector<Piece>& pieces,
            const std::vector<MaterialPtr>& looks) {
  int number = 0;
  for (const Piece& p : pieces) {
    // A piece's base is its bottom, but mesh and collider are centred on the object, so it is
    // raised by half its height: a 30 metre building has its centre 15 above the base.
    ObjectBuilder solid = parent.Child(name + std::to_string(++number)).At(p.base + eng::Vec3(0, p.size.y / 2, 0));
    solid.Add<eng::MeshRenderer>(eng::Mesh::Box(p.size)).SetSharedMaterial(Pick(looks, p.look));
    solid.With<eng::BoxCollider>([&p](eng::BoxCollider& box) { box.size = p.size; });
  }
}

void Trees(ObjectBuilder& parent, const std::vector<Tree>& trees, const WorldMaterials& look) {
  int number = 0;
  for (const Tree& t : trees) {
    // For a tree of 10 metres the crown measures 5.5 and is centred at 7.25, while the trunk is 4
    // long with its middle at 2, so it starts at the base.
    const float crown = t.height * 0.55f;
    ObjectBuilder tree = parent.Child("Tree" + std::to_string(++number)).At(t.base);
    tree.Child("Trunk", [&](ObjectBuilder& trunk) {
      trunk.At({0, t.height * 0.2f, 0}).Add<eng::MeshRenderer>(eng::Mesh::Cylinder(0.35f, t.height * 0.4f)).SetSharedMaterial(look.bark);
    });
    tree.Child("Crown", [&](ObjectBuilder& leaves) {
      leaves.At({0, t.height - crown / 2, 0}).Add<eng::MeshRenderer>(eng::Mesh::Sphere(crown)).SetSharedMaterial(look.leaves);
    });
    tree.With<eng::BoxCollider>([&](eng::BoxCollider& box) {
      // One box of the full height serves trunk and crown together, 4.4 metres wide for that same
      // tree, a little narrower than the leaves.
      box.size = {crown * 0.8f, t.height, crown * 0.8f};
      box.center = {0, t.height / 2, 0};
    });
  }
}

}  // namespace

void BuildLevelWorld(ObjectBuilder& level, const catalog::WorldRow& row, const OpenPlaces& open) {
  const WorldMaterials look(row);
  ObjectBuilder world = level.Child("World");
  Terrain(world, row, look);
  Water(world, look);
  const CityPlan plan = PlanCity(row, open);
  ObjectBuilder city = world.Child("City");
  Flats(city, "Road", plan.roads, look.road);
  Flats(city, "Plaza", plan.plazas, look.plaza);
  Flats(city, "Park", plan.parks, look.park);
  Solids(city, "Building", plan.buildings, look.facades);
  Solids(city, "Bridge", plan.bridgeDecks, {look.concrete});
  Solids(city, "BridgePart", plan.bridgeParts, {look.concrete});
  Solids(city, "Quay", plan.quays, {look.concrete});
  Solids(city, "Container", plan.containers, look.containers);
  Solids(city, "Crane", plan.cranes, {look.crane});
  Trees(city, plan.trees, look);
}

}  // namespace content::templates
