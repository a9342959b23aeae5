#include "engine/video/VideoStream.h"

namespace eng {

VideoStream::VideoStream(const std::string& path) {
  if (!decoder_.Open(path)) {
    error_ = decoder_.error();
    return;
  }
  width_ = decoder_.width();
  height_ = decoder_.height();
  frameRate_ = decoder_.frameRate();
  for (Slot& slot : slots_) slot.rgba.resize(static_cast<size_t>(width_) * height_ * 4);
  worker_ = std::thread([this] { Work(); });
}

VideoStream::~VideoStream() {
  {
    std::lock_guard lock(mutex_);
    quit_ = true;
  }
  changed_.notify_all();
  if (worker_.joinable()) worker_.join();
}

void VideoStream::Work() {
  std::vector<uint8_t> picture(static_cast<size_t>(width_) * height_ * 4);
  std::unique_lock lock(mutex_);
  for (;;) {
    changed_.wait(lock, [this] {
      if (quit_ || rewind_) return true;
      if (ended_) return false;
      for (const Slot& s : slots_) {
        if (s.index < 0) return true;
      }
      return false;
    });
    if (quit_) return;
    if (rewind_) {
      rewind_ = false;
      for (Slot& s : slots_) s.index = -1;
      nextToDecode_ = 0;
      ended_ = false;
      failure_.clear();
      lock.unlock();
      const bool reopened = decoder_.Rewind();
      lock.lock();
      if (!reopened) {
        ended_ = true;
        failure_ = decoder_.error();
        changed_.notify_all();
      }
      continue;
    }
    // Decode outside the lock, into the worker's own buffer, then hand it over.
    lock.unlock();
    const bool got = decoder_.Next(picture);
    lock.lock();
    if (rewind_ || quit_) continue;
    if (!got) {
      ended_ = true;
      failure_ = decoder_.error();
    } else {
      for (Slot& s : slots_) {
        if (s.index >= 0) continue;
        s.rgba.swap(picture);
        s.index = nextToDecode_++;
        break;
      }
    }
    changed_.notify_all();
  }
}

VideoStream::Result VideoStream::Fetch(int64_t index, std::vector<uint8_t>& rgba, int64_t& count) {
  if (!ok()) return Result::Failed;
  std::unique_lock lock(mutex_);
  for (;;) {
    bool freed = false;
    for (Slot& s : slots_) {
      if (s.index < 0) continue;
      if (s.index == index) {
        rgba.swap(s.rgba);  // same sizes both ways: the buffers change hands
        if (s.rgba.size() != rgba.size()) s.rgba.resize(rgba.size());
        s.index = -1;
        changed_.notify_all();
        return Result::Picture;
      }
      if (s.index < index) {
        s.index = -1;
        freed = true;
      }
    }
    if (freed) changed_.notify_all();
    if (ended_ && nextToDecode_ <= index) {
      count = nextToDecode_;
      if (!failure_.empty()) {
        error_ = failure_;
        return Result::Failed;
      }
      return Result::End;
    }
    changed_.wait(lock);
  }
}

// The pictures of the old pass are dropped here, under the lock, so that a Fetch right after
// cannot see one of them; the worker reopens the file when it sees the request.
void VideoStream::Rewind() {
  {
    std::lock_guard lock(mutex_);
    for (Slot& s : slots_) s.index = -1;
    nextToDecode_ = 0;
    ended_ = false;
    failure_.clear();
    rewind_ = true;
  }
  changed_.notify_all();
}

}  // namespace eng
