#include "content/catalog/Sounds.h"

#include <vector>

namespace content::catalog {

std::span<const eng::AudioClip> Sounds() {
  // Each clip at the engine's sample rate. A recipe without parameters says so with an empty list:
  // the clip's parameter list has no default to leave it to.
  static const std::vector<eng::AudioClip> sounds{
      {.name = "GamePlayMusic", .length = 16, .recipe = "music", .params = {}},
      {.name = "CountDownTick", .length = 1, .recipe = "click", .params = {}},
      {.name = "LevelComplete", .length = 2, .recipe = "music", .params = {1}},
      {.name = "LevelFailed", .length = 2, .recipe = "explosion", .params = {}},
      {.name = "MenuMusic", .length = 24, .recipe = "music", .params = {}},
      {.name = "MenuClick", .length = 0.12f, .recipe = "click", .params = {}},
      // The weapon set: a shot per recipe of the weapon table, the blasts, reloading, hits.
      {.name = "Shot_shot", .length = 0.18f, .recipe = "shot", .params = {}},
      {.name = "Shot_explosion", .length = 0.6f, .recipe = "explosion", .params = {0.5f}},
      {.name = "Explosion", .length = 1.4f, .recipe = "explosion", .params = {}},
      {.name = "Reloading", .length = 0.15f, .recipe = "click", .params = {}},
      {.name = "Reloaded", .length = 0.2f, .recipe = "click", .params = {2}},
      {.name = "HeroHit", .length = 0.25f, .recipe = "click", .params = {0.5f}},
      // The low-health warning: two short high tones, repeated by the HUD while hit points are low.
      {.name = "LowHealthBeep", .length = 0.3f, .recipe = "warning", .params = {880, 2}},
      // The eagle's engine, looped; its pitch follows the engine.
      {.name = "EagleEngine", .length = 2, .recipe = "hum", .params = {}},
  };
  return sounds;
}

}  // namespace content::catalog
