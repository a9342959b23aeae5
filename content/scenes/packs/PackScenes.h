#pragma once
// Turns the scene files of every content pack that loads ("scenes/<Name>.json", PackScene.h)
// into scenes the game can open by name. A pack may add scenes and replace its own, never one of
// the game's built-in scenes.

namespace eng {
class World;
}

namespace content::scenes {

void RegisterPackScenes(eng::World& world);

}  // namespace content::scenes
