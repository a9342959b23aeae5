/*
 * Adds the menu's music and click sounds to the world's clips, where they are found by name.
 */
#include "engine/audio/Audio.h"
#include "engine/core/World.h"
#include "content/menus/MenuScenes.h"

namespace content::menus {

void RegisterMenuAssets(eng::World& world) {
  eng::AudioClips& clips = eng::Audio::Of(world).clips();
  clips.Add({"MenuMusic", 24, "music", {}, 44100});
  clips.Add({"MenuClick", 0.12f, "click", {}, 44100});
}

}  // namespace content::menus
