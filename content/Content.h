#pragma once
// Everything the game is made of: the scenes in build order (content/scenes/), the templates
// (content/templates/) and the input table, all read from the catalogue (content/catalog/).

namespace eng {
class World;
}

namespace content {

// Registers every scene (build order), template and input definition with `world`.
void RegisterContent(eng::World& world);

}  // namespace content
