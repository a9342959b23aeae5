/*
 * Decodes an encoded picture in memory into an RGBA Texture, or returns a null texture with the
 * reason. The size is read from the header and checked against the limits before the pixels are
 * decoded.
 */
#include "engine/net/ImageDecode.h"

#include <stb/stb_image.h>

#include <climits>
#include <cstring>

namespace eng {
namespace {

DecodedImage Failure(std::string error) { return {nullptr, std::move(error)}; }

}  // namespace

DecodedImage DecodeImage(std::string_view bytes, std::string name, const ImageLimits& limits) {
  if (bytes.empty()) return Failure("no picture: the response is empty");
  // stb_image takes the length as an int, so a larger size would not survive the cast below.
  if (bytes.size() > static_cast<size_t>(INT_MAX)) return Failure("no picture: too many bytes");
  const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
  const int length = static_cast<int>(bytes.size());
  int width = 0;
  int height = 0;
  int channels = 0;
  if (!stbi_info_from_memory(data, length, &width, &height, &channels)) {
    return Failure(std::string("no picture: ") + stbi_failure_reason());
  }
  // Comes before the full decode, so a small file announcing huge dimensions can't claim the
  // memory for them.
  if (width <= 0 || height <= 0 || width > limits.maxWidth || height > limits.maxHeight) {
    return Failure("picture of " + std::to_string(width) + " x " + std::to_string(height) + " pixels refused (at most " +
                   std::to_string(limits.maxWidth) + " x " + std::to_string(limits.maxHeight) + ")");
  }
  // The 4 forces four channels whatever the source has; channels still receives the file's own
  // count.
  stbi_uc* pixels = stbi_load_from_memory(data, length, &width, &height, &channels, 4);
  if (!pixels) return Failure(std::string("no picture: ") + stbi_failure_reason());
  auto texture = std::make_shared<Texture>();
  texture->name = std::move(name);
  texture->width = width;
  texture->height = height;
  // Widening first keeps the product out of int range limits; 2 x 3 pixels give 24 bytes. The
  // texture holds a copy, so stb's buffer can be freed.
  texture->rgba.assign(pixels, pixels + static_cast<size_t>(width) * height * 4);
  texture->version = 1;
  stbi_image_free(pixels);
  return {std::move(texture), ""};
}

}  // namespace eng
