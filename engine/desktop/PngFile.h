#pragma once
// Writes RGBA pixels (rows from the top) as a PNG file.

#include <cstdint>
#include <filesystem>
#include <vector>

namespace eng::desktop {

// False (and an error line naming the file) if the file cannot be written.
bool WritePng(const std::filesystem::path& file, const std::vector<uint8_t>& rgba, int width, int height);

}  // namespace eng::desktop
