/*
 * Adds the catalogue's clips to the world's audio in table order, so the list of sounds is kept
 * elsewhere.
 */
#include "content/templates/audio/SoundClips.h"

#include "content/catalog/Sounds.h"
#include "engine/audio/Audio.h"
#include "engine/core/World.h"

namespace content::templates {

void RegisterSoundClips(eng::World& world) {
  eng::AudioClips& clips = eng::Audio::Of(world).clips();
  for (const eng::AudioClip& clip : catalog::Sounds()) clips.Add(clip);
}

}  // namespace content::templates
