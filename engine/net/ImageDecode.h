#pragma once
// Turns downloaded bytes into a UI texture (PNG or JPEG, through stb_image), refusing what is not
// a picture and pictures too large to be worth their memory: the size is read from the header
// before anything is decoded.

#include <optional>
#include <string>
#include <string_view>

#include "engine/ui/Texture.h"

namespace eng {

struct ImageLimits {
  int maxWidth = 4096;    // pixels
  int maxHeight = 4096;   // pixels
};

struct DecodedImage {
  TextureHandle texture;  // null on failure
  std::string error;      // why not, when `texture` is null
};

// `name` becomes the texture's name (the URL it came from).
DecodedImage DecodeImage(std::string_view bytes, std::string name, const ImageLimits& limits = {});

}  // namespace eng
