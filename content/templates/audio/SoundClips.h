#pragma once
// The sounds of the catalogue, made known to a world's audio.

namespace eng {
class World;
}

namespace content::templates {

// Adds every clip of catalog::Sounds to `world`'s clip library.
void RegisterSoundClips(eng::World& world);

}  // namespace content::templates
