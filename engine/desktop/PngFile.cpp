/*
 * Checks the pixel buffer against the stated size, makes the parent folders and has
 * stb_image_write store the rows, logging either failure.
 */
#include "engine/desktop/PngFile.h"

#include <stb_image_write.h>

#include "engine/services/Log.h"

namespace eng::desktop {

bool WritePng(const std::filesystem::path& file, const std::vector<uint8_t>& rgba, int width, int height) {
  if (width <= 0 || height <= 0 || rgba.size() < static_cast<size_t>(width) * height * 4) {
    Log::Error("Screenshot not written: there is no frame to save.");
    return false;
  }
  // A folder that cannot be made shows up as a failed write below.
  std::error_code ignored;
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ignored);
  if (!stbi_write_png(file.string().c_str(), width, height, 4, rgba.data(), width * 4)) {
    Log::Error("Screenshot not written: cannot write " + file.string());
    return false;
  }
  return true;
}

}  // namespace eng::desktop
