/*
 * Keeps a clip in step with a clock and puts the picture that is due into a texture. Play opens
 * the stream on first use and shows picture 0; after that Update adds time to clock_, and ShowUpTo
 * fetches the picture the clock has reached. playing_ is set only after Prepare has succeeded,
 * which is why Advance uses stream_ without a check. A failure is final for the component, as
 * failed_ is never cleared.
 */
#include "engine/video/VideoPlayer.h"

#include <cmath>
#include <filesystem>

#include "engine/core/StartupOptions.h"
#include "engine/core/Time.h"
#include "engine/services/Log.h"
#include "engine/video/VideoStream.h"

namespace eng {

VideoPlayer::VideoPlayer() = default;
VideoPlayer::~VideoPlayer() = default;

void VideoPlayer::Start() {
  if (playOnAwake) Play();
}

void VideoPlayer::OnDestroy() { stream_.reset(); }

std::string VideoPlayer::ResolvedPath() const {
  const std::filesystem::path path(url);
  const std::filesystem::path& data = StartupOptions::Current().programData;
  if (path.is_absolute() || data.empty()) return url;
  return (data / path).string();
}

double VideoPlayer::frameRate() const { return stream_ ? stream_->frameRate() : 0.0; }

bool VideoPlayer::Prepare() {
  if (stream_) return true;
  if (failed_) return false;
  if (url.empty()) {
    Fail("no file is set");
    return false;
  }
  auto stream = std::make_unique<VideoStream>(ResolvedPath());
  if (!stream->ok()) {
    Fail(stream->error());
    return false;
  }
  stream_ = std::move(stream);
  return true;
}

void VideoPlayer::Fail(const std::string& reason) {
  failed_ = true;
  playing_ = paused_ = false;
  stream_.reset();
  texture_.reset();
  handle_.reset();
  Log::Error("Video \"" + url + "\" cannot be played: " + reason);
  // Listeners run last, so they find the player already stopped and its texture gone.
  errorReceived.Invoke(reason);
}

void VideoPlayer::Play() {
  if (!Prepare()) return;
  playing_ = true;
  paused_ = false;
  // After Pause a picture is already shown, so playing just carries on from the clock.
  if (frame_ < 0) ShowUpTo(0);
}

void VideoPlayer::Pause() {
  if (!playing_) return;
  playing_ = false;
  paused_ = true;
}

void VideoPlayer::Stop() {
  playing_ = paused_ = false;
  clock_ = 0;
  frame_ = -1;
  // Only the player's own share is let go; an image that still holds the handle keeps its picture.
  // The next clip pass gets a new texture.
  texture_.reset();
  handle_.reset();
  if (stream_) stream_->Rewind();
}

void VideoPlayer::Update() {
  if (!playing_) return;
  const Time& t = Component::time();
  Advance((timeReference == VideoTimeReference::GameTime ? t.deltaTime : t.unscaledDeltaTime) * playbackSpeed);
}

void VideoPlayer::Advance(double seconds) {
  clock_ += seconds;
  // At 25 pictures a second, a clock of 0.5 gives floor(12.5) = 12, and 0.51 still gives 12, so
  // ShowUpTo returns early.
  const double rate = stream_->frameRate();
  // A small allowance so that a clock of exactly n / rate seconds shows picture n.
  ShowUpTo(static_cast<int64_t>(std::floor(clock_ * rate + 1e-6)));
}

// Shows picture `target` of the clip, handling its end: looping starts again (the clock keeps what
// lies beyond the end), otherwise the last picture stays and the player stops.
bool VideoPlayer::ShowUpTo(int64_t target) {
  if (target <= frame_) return true;
  int64_t count = 0;
  // Fetch waits until the worker has decoded the target, so slow decoding delays the frame but
  // does not change which picture it shows.
  switch (stream_->Fetch(target, buffer_, count)) {
    case VideoStream::Result::Picture:
      if (!texture_) {
        texture_ = std::make_shared<Texture>();
        texture_->name = url;
        texture_->width = stream_->width();
        texture_->height = stream_->height();
        handle_ = texture_;
      }
      // Swapping avoids a copy: the old pixels land in buffer_, which the next Fetch trades back
      // to the stream.
      texture_->rgba.swap(buffer_);
      ++texture_->version;
      frame_ = target;
      return true;
    case VideoStream::Result::End: {
      frameCount_ = count;
      // Without a picture the clip length is 0, and the fmod below would give NaN.
      if (count == 0) {
        Fail("no picture could be decoded");
        return false;
      }
      loopPointReached.Invoke(*this);
      if (!isLooping) {
        playing_ = false;
        clock_ = count / stream_->frameRate();
        return false;
      }
      // With 100 pictures at 25 a second the clip lasts 4 seconds, so a clock of 4.1 becomes 0.1
      // and picture 2 is due.
      clock_ = std::fmod(clock_, count / stream_->frameRate());
      // Needed before the call below, which would otherwise take the small target as already
      // shown.
      frame_ = -1;
      stream_->Rewind();
      return ShowUpTo(static_cast<int64_t>(std::floor(clock_ * stream_->frameRate() + 1e-6)));
    }
    case VideoStream::Result::Failed:
    default:
      Fail(stream_->error());
      return false;
  }
}

}  // namespace eng
