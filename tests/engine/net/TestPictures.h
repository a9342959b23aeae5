#pragma once
// Small pictures made in the test, as the bytes a server would send.

#include <stb/stb_image_write.h>

#include <cstdint>
#include <string>
#include <vector>

namespace eng::test {

// A PNG of `width` x `height` pixels, all of one colour.
inline std::string SolidPng(int width, int height, uint8_t r, uint8_t g, uint8_t b) {
  std::vector<uint8_t> pixels(static_cast<size_t>(width) * height * 4);
  for (size_t i = 0; i < pixels.size(); i += 4) {
    pixels[i] = r;
    pixels[i + 1] = g;
    pixels[i + 2] = b;
    pixels[i + 3] = 255;
  }
  std::string out;
  stbi_write_png_to_func([](void* context, void* data, int size) {
        static_cast<std::string*>(context)->append(static_cast<const char*>(data), static_cast<size_t>(size));
      },
      &out, width, height, 4, pixels.data(), width * 4);
  return out;
}

// A valid small PNG whose header claims `width` x `height` pixels (a "decompression bomb").
inline std::string PngClaiming(uint32_t width, uint32_t height) {
  std::string png = SolidPng(2, 2, 0, 0, 0);
  // The IHDR chunk's width and height are the big-endian words at bytes 16 and 20.
  for (int i = 0; i < 4; ++i) {
    png[16 + i] = static_cast<char>((width >> (24 - 8 * i)) & 0xff);
    png[20 + i] = static_cast<char>((height >> (24 - 8 * i)) & 0xff);
  }
  return png;
}

}  // namespace eng::test
