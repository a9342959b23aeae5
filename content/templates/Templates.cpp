#include "content/templates/Templates.h"

#include "content/templates/audio/SoundClips.h"
#include "content/templates/heroes/HeroTemplates.h"

namespace content::templates {

void RegisterTemplates(eng::World& world) {
  RegisterSoundClips(world);
  RegisterHeroTemplates(world);
}

}  // namespace content::templates
