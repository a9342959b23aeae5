// Video files as the player meets them (a file in the program's data or anywhere a scene names):
// the decoder opens the bytes and reads up to 60 pictures; whatever the bytes, it answers with
// pictures of the size it announced or an error, never a crash.

#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "engine/video/VideoDecoder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string path = (fuzz::PrepareProcess() / "clip.mp4").string();
  fuzz::WriteDataFile("clip.mp4", fuzz::Text(data, size));
  eng::VideoDecoder decoder;
  if (!decoder.Open(path)) return 0;
  if (decoder.width() <= 0 || decoder.height() <= 0 || decoder.width() > eng::VideoDecoder::kMaxSide ||
      decoder.height() > eng::VideoDecoder::kMaxSide) {
    __builtin_trap();  // opened a picture size it must refuse
  }
  std::vector<uint8_t> rgba;
  for (int i = 0; i < 60 && decoder.Next(rgba); ++i) {
    if (rgba.size() < static_cast<size_t>(decoder.width()) * decoder.height() * 4) __builtin_trap();
  }
  return 0;
}
