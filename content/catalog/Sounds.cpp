#include "content/catalog/Sounds.h"

#include <vector>

namespace content::catalog {

std::span<const eng::AudioClip> Sounds() {
  static const std::vector<eng::AudioClip> sounds{
      {"GamePlayMusic", 16, "music", {}, 44100}, {"CountDownTick", 1, "click", {}, 44100},
      {"LevelComplete", 2, "music", {1}, 44100}, {"LevelFailed", 2, "explosion", {}, 44100},
      {"MenuMusic", 24, "music", {}, 44100},     {"MenuClick", 0.12f, "click", {}, 44100},
  };
  return sounds;
}

}  // namespace content::catalog
