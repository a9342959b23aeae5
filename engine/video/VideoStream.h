#pragma once
// Decodes a video on a worker thread a few pictures ahead of the player. The player asks for
// pictures by number and waits for the one it asks for, so which picture is shown depends only on
// the player's clock, never on how fast the worker happens to run. Pictures go through a fixed
// ring of buffers made once at opening: a steady playback allocates nothing.

#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/video/VideoDecoder.h"

namespace eng {

class VideoStream {
 public:
  // Opens `path` on the calling thread (so failure is known at once) and starts the worker.
  explicit VideoStream(const std::string& path);
  ~VideoStream();
  VideoStream(const VideoStream&) = delete;
  VideoStream& operator=(const VideoStream&) = delete;

  bool ok() const { return error_.empty(); }
  const std::string& error() const { return error_; }
  int width() const { return width_; }
  int height() const { return height_; }
  double frameRate() const { return frameRate_; }

  enum class Result { Picture, End, Failed };
  // Copies picture `index` (counted from 0 since the last Rewind) into `rgba`, waiting for the
  // worker; pictures before it are dropped. Indices must not go back without a Rewind. End: the
  // clip has fewer pictures (`count` then holds how many); Failed: decoding broke (error()).
  Result Fetch(int64_t index, std::vector<uint8_t>& rgba, int64_t& count);
  // Starts again from the first picture.
  void Rewind();

 private:
  static constexpr int kSlots = 3;
  struct Slot {
    std::vector<uint8_t> rgba;
    int64_t index = -1;  // -1: free
  };
  void Work();

  VideoDecoder decoder_;
  std::string error_;
  int width_ = 0, height_ = 0;
  double frameRate_ = 0;

  std::mutex mutex_;
  std::condition_variable changed_;
  Slot slots_[kSlots];
  int64_t nextToDecode_ = 0;  // index the worker writes next
  bool ended_ = false;        // the worker found the end (or a failure) of this pass
  std::string failure_;       // set with ended_ when decoding broke
  bool rewind_ = false;
  bool quit_ = false;
  std::thread worker_;
};

}  // namespace eng
