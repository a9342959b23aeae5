// Renders Sky Patrol's emblem into the PNG icons that the desktop entry names, laid out as an icon
// theme: OUTDIR/NxN/apps/skypatrol.png for each size (all the usual sizes when none is given).
//   skypatrol_icon OUTDIR [SIZE ...]

#include <charconv>
#include <filesystem>
#include <iostream>
#include <string>
#include <system_error>
#include <vector>

#include <stb_image_write.h>

#include "emblem/Emblem.h"

namespace {

constexpr int kMaxSize = 1024;

bool ParseSize(const std::string& text, int& size) {
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), size);
  return error == std::errc() && end == text.data() + text.size() && size > 0 && size <= kMaxSize;
}

bool WriteIcon(const std::filesystem::path& root, int size) {
  const std::string name = std::to_string(size) + "x" + std::to_string(size);
  const std::filesystem::path folder = root / name / "apps";
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  const std::filesystem::path file = folder / "skypatrol.png";
  const std::vector<uint8_t> pixels = icon::DrawEmblem(size).Rgba8();
  if (error || !stbi_write_png(file.c_str(), size, size, 4, pixels.data(), size * 4)) {
    std::cerr << "skypatrol_icon: cannot write " << file.string() << '\n';
    return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::cerr << "usage: skypatrol_icon OUTDIR [SIZE ...]\n";
    return 2;
  }
  std::vector<int> sizes;
  for (int i = 2; i < argc; ++i) {
    int size = 0;
    if (!ParseSize(argv[i], size)) {
      std::cerr << "skypatrol_icon: size " << argv[i] << " is not a whole number from 1 to " << kMaxSize << '\n';
      return 2;
    }
    sizes.push_back(size);
  }
  if (sizes.empty()) sizes.assign(icon::kIconSizes.begin(), icon::kIconSizes.end());
  for (int size : sizes) {
    if (!WriteIcon(argv[1], size)) return 1;
  }
  return 0;
}
