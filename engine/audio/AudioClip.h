#pragma once
// A sound: its name, how long it lasts and how to make its samples. Our clips are synthesised,
// so a clip carries a recipe (a generator id and its parameters) rather than sample data; the
// sound backend turns the recipe into samples, the null backend only needs the length.

#include <memory>
#include <string>
#include <vector>

namespace eng {

struct AudioClip {
  std::string name;
  float length = 0;            // seconds at pitch 1
  std::string recipe;          // generator id, e.g. "shot", "explosion", "hum", "click", "music"
  std::vector<float> params;   // generator parameters, meaning set by the recipe
  int frequency = 44100;       // samples per second the backend should generate at
};

// Clips are shared, immutable values: sources and components hold them by handle.
using AudioClipRef = std::shared_ptr<const AudioClip>;

}  // namespace eng
