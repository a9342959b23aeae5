#include "content/catalog/Sounds.h"

#include <vector>

namespace content::catalog {

std::span<const eng::AudioClip> Sounds() {
  static const std::vector<eng::AudioClip> sounds{
      {"GamePlayMusic", 16, "music", {}, 44100}, {"CountDownTick", 1, "click", {}, 44100},
      {"LevelComplete", 2, "music", {1}, 44100}, {"LevelFailed", 2, "explosion", {}, 44100},
      {"MenuMusic", 24, "music", {}, 44100},     {"MenuClick", 0.12f, "click", {}, 44100},
      // The weapon set: a shot per recipe of the weapon table, the blasts, reloading, hits.
      {"Shot_shot", 0.18f, "shot", {}, 44100},   {"Shot_explosion", 0.6f, "explosion", {0.5f}, 44100},
      {"Explosion", 1.4f, "explosion", {}, 44100}, {"Reloading", 0.15f, "click", {}, 44100},
      {"Reloaded", 0.2f, "click", {2}, 44100},   {"HeroHit", 0.25f, "click", {0.5f}, 44100},
      // The low-health warning: two short high tones, repeated by the HUD while hit points are low.
      {"LowHealthBeep", 0.3f, "warning", {880, 2}, 44100},
      // The eagle's engine, looped; its pitch follows the engine.
      {"EagleEngine", 2, "hum", {}, 44100},
  };
  return sounds;
}

}  // namespace content::catalog
