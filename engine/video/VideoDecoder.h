#pragma once
// Reads the pictures of a video file one after another as RGBA, with FFmpeg (the only file that
// includes its headers). Single-threaded decoding, so the same file gives the same pixels on every
// run. A file that is missing, damaged or of an unsupported kind fails to open with a reason; a
// damaged packet inside a good file is skipped.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace eng {

class VideoDecoder {
 public:
  // Pictures larger than this on either side are refused (a video is outside input).
  static constexpr int kMaxSide = 4096;

  VideoDecoder();
  ~VideoDecoder();
  VideoDecoder(const VideoDecoder&) = delete;
  VideoDecoder& operator=(const VideoDecoder&) = delete;

  // Opens `path`; false with error() set when it cannot be played.
  bool Open(const std::string& path);
  // Back to the first picture (reopens the file); false with error() set when that fails.
  bool Rewind();
  // Decodes the next picture into `rgba` (width * height * 4 bytes, top row first; resized only
  // when too small). False at the end of the clip, or with error() set when decoding failed.
  bool Next(std::vector<uint8_t>& rgba);

  int width() const { return width_; }
  int height() const { return height_; }
  double frameRate() const { return frameRate_; }  // pictures per second
  const std::string& error() const { return error_; }

 private:
  struct Codec;
  void Close();
  bool Fail(std::string reason);
  bool Receive(std::vector<uint8_t>& rgba);

  std::string path_;
  std::unique_ptr<Codec> codec_;
  int width_ = 0;
  int height_ = 0;
  double frameRate_ = 0;
  std::string error_;
};

}  // namespace eng
