#pragma once
// Everything the game is made of: the scenes in build order (content/scenes/), the templates
// (content/templates/) and the input table, all read from the catalogue (content/catalog/).

#include <string>
#include <string_view>

namespace eng {
class World;
}

namespace content {

// Registers every scene (build order), template and input definition with `world`.
void RegisterContent(eng::World& world);

// Sets the render quality preset of this run to the one called `forThisRun` (the command line's
// --quality), over the player's settings and without saving it. An unknown name is reported in an
// error line and the settings' preset stays.
void ChooseRenderQuality(eng::World& world, const std::string& forThisRun);

// "low, medium, high": the presets' names, for messages and help texts.
std::string QualityPresetNames();

}  // namespace content
