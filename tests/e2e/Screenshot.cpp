/*
 * Decodes a run's PNG into an RGB copy that the caller owns.
 */
#include "Screenshot.h"

#include <stb_image.h>

namespace e2e {

const std::vector<std::string> kVirtualDisplay = {"xvfb-run", "-a", "-s", "-screen 0 1280x720x24 -nolisten tcp"};

Screenshot ReadScreenshot(const std::string& path) {
  Screenshot shot;
  int width = 0, height = 0, channels = 0;
  // The final 3 forces three channels whatever the file holds, matching the step in Count.
  stbi_uc* pixels = stbi_load(path.c_str(), &width, &height, &channels, 3);
  if (!pixels) return shot;
  shot.width = width;
  shot.height = height;
  shot.rgb.assign(pixels, pixels + static_cast<size_t>(width) * height * 3);
  stbi_image_free(pixels);
  return shot;
}

}  // namespace e2e
