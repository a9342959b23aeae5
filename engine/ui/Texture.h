#pragma once
// A picture the UI can show: either named content (the renderer looks the name up) or pixels
// that arrived at run time (a downloaded ad image). Shared by handle, so an image keeps showing
// a downloaded picture for as long as it uses it.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace eng {

struct Texture {
  std::string name;            // content name, or the URL a download came from
  int width = 0;               // pixels
  int height = 0;              // pixels
  std::vector<uint8_t> rgba;   // width * height * 4 bytes, first row at the top; empty for named content
  uint32_t version = 0;        // raised when the pixels change, so a renderer knows to upload again
};

using TextureHandle = std::shared_ptr<const Texture>;

}  // namespace eng
