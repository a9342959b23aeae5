#include "content/templates/heroes/HeroTemplates.h"

#include <memory>

#include "content/builder/ObjectBuilder.h"
#include "content/catalog/Heroes.h"
#include "content/templates/Materials.h"
#include "engine/core/World.h"
#include "engine/render/MeshRenderer.h"

namespace content::templates {

void RegisterHeroTemplates(eng::World& world) {
  const catalog::HeroBodyRow& body = catalog::StandInHero();
  // Made once per world and shared by every hero it spawns; never shared between worlds.
  const auto hull = Coloured("HeroHull", body.hull);
  const auto canopy = Coloured("HeroCanopy", body.canopy);
  world.templates().Add(body.templateName, [&body, hull, canopy](eng::GameObject& root) {
    ObjectBuilder hero(root);
    hero.Tag(body.tag);
    hero.Add<eng::MeshRenderer>(eng::Mesh::Capsule(body.hullRadius, body.hullHeight)).SetSharedMaterial(hull);
    hero.Euler({90, 0, 0}).Child("Cockpit", [&](ObjectBuilder& cockpit) {
      cockpit.At(body.cockpitAt);
      cockpit.Add<eng::MeshRenderer>(eng::Mesh::Sphere(body.cockpitDiameter)).SetSharedMaterial(canopy);
    });
  });
}

}  // namespace content::templates
