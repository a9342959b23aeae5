#pragma once
// Everything the game is made of: the scenes in build order (content/scenes/), the templates
// (content/templates/) and the input table, all read from the catalogue (content/catalog/).

#include <optional>
#include <string>
#include <string_view>

namespace eng {
class World;
}

namespace content {

// Registers every scene (build order), template and input definition with `world`.
void RegisterContent(eng::World& world);

// Sets the render quality preset of the run: the one called `forThisRun` when given, else the
// default one. An unknown name is reported in an error line and the default is used.
void ChooseRenderQuality(eng::World& world, const std::optional<std::string>& forThisRun);

// "low, medium, high": the presets' names, for messages and help texts.
std::string QualityPresetNames();

}  // namespace content
