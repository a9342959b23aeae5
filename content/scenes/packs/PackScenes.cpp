/*
 * Listens for content packs and turns each readable scene file into an entry in the world's scene
 * registry. The set of names that packs have added is shared with the listener, so it lives on
 * between packs and tells a replaceable scene from a built-in one. A file that cannot be read is
 * skipped without stopping the rest.
 */
#include "content/scenes/packs/PackScenes.h"

#include <memory>
#include <set>
#include <string>

#include "content/scenes/packs/PackScene.h"
#include "engine/core/World.h"
#include "engine/packs/ContentPacks.h"
#include "engine/services/Log.h"

namespace content::scenes {
namespace {

bool IsSceneFile(const std::string& path) { return path.starts_with("scenes/") && path.ends_with(".json"); }

}  // namespace

void RegisterPackScenes(eng::World& world) {
  // Scenes that came from packs (so a later pack may replace them; built-in ones it may not).
  auto fromPacks = std::make_shared<std::set<std::string>>();
  world.system<eng::ContentPacks>().AddListener([&world, fromPacks](const eng::ContentPack& pack) {
    for (const eng::ContentPackFile& file : pack.files) {
      if (!IsSceneFile(file.path)) continue;
      std::optional<PackSceneDescription> d = ReadPackScene(file.bytes, pack.name + "/" + file.path);
      if (!d) continue;
      if (world.sceneRegistry().IndexOf(d->scene) >= 0 && !fromPacks->contains(d->scene)) {
        eng::Log::Error("Pack " + pack.name + " may not replace the game's scene " + d->scene + "; it is left out");
        continue;
      }
      fromPacks->insert(d->scene);
      // Shared because the registered builder runs later, possibly more than once; `d` is spent
      // after this move.
      auto description = std::make_shared<const PackSceneDescription>(std::move(*d));
      world.sceneRegistry().Add(description->scene, [description](eng::Scene& scene) { BuildPackScene(scene, *description); });
      eng::Log::Info("Pack " + pack.name + " adds the scene " + description->scene);
    }
  });
}

}  // namespace content::scenes
