/*
 * Registers two flat interface icons built by the same steps, differing in the name, size and
 * colour their catalogue rows give.
 */
#include "content/templates/radar/RadarTemplates.h"

#include "content/catalog/Heroes.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace content::templates {
namespace {

void Icon(eng::World& world, const catalog::RadarIconRow& row) {
  world.templates().Add(row.templateName, [&row](eng::GameObject& root) {
    eng::RectTransform& rect = root.AddComponent<eng::RectTransform>();
    // Anchored to a single point, the icon takes sizeDelta as its full size, whatever the
    // parent's.
    rect.SetAnchors({0.5f, 0.5f});
    rect.sizeDelta = {row.size, row.size};
    eng::Image& image = root.AddComponent<eng::Image>();
    image.color = row.color;
    // Lets clicks through to whatever lies beneath.
    image.raycastTarget = false;
  });
}

}  // namespace

void RegisterRadarTemplates(eng::World& world) {
  Icon(world, catalog::RadarBlip());
  Icon(world, catalog::RadarArrow());
}

}  // namespace content::templates
