#include "content/Content.h"

#include "engine/core/Scene.h"
#include "engine/core/World.h"

namespace content {

void RegisterContent(eng::World& world) {
  // Build order. Index 0 is the start-up scene.
  world.sceneRegistry().Add("StartUp", [](eng::Scene& scene) { scene.CreateObject("StartUp"); });
}

}  // namespace content
