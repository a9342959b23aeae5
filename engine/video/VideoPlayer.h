#pragma once
// Plays a video file into a texture the UI can show (a RawImage's texture). Pictures are decoded
// on a worker thread (VideoStream); the picture shown is the one the player's clock has reached,
// so a headless run shows the same picture at the same frame every time. Headless runs decode the
// pictures as windowed ones do; only the drawing is left out.
//
// A file that is missing, damaged or of an unsupported kind is one error line; the texture then
// stays empty and the player stays stopped.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/Texture.h"
#include "engine/ui/UIEvent.h"

namespace eng {

class VideoStream;

// Which clock moves the pictures on: scaled game time (stands still while the game is frozen) or
// real time.
enum class VideoTimeReference { GameTime, RealTime };

class VideoPlayer : public Component {
 public:
  VideoPlayer();
  ~VideoPlayer() override;

  std::string url;             // the file; a relative path is looked up in the program's data folder
  bool playOnAwake = true;     // starts playing before the first frame
  bool isLooping = false;      // at the end, start again from the first picture
  VideoTimeReference timeReference = VideoTimeReference::GameTime;
  float playbackSpeed = 1;     // clock seconds per second of the chosen time

  UIEventOf<VideoPlayer&> loopPointReached;  // the clip has played to its end (each pass)
  UIEventOf<const std::string&> errorReceived;

  void Start() override;
  void Update() override;
  void OnDestroy() override;

  void Play();
  void Pause();
  // Stops and goes back to the start; the texture is let go.
  void Stop();

  bool isPlaying() const { return playing_; }
  bool isPaused() const { return paused_; }
  bool failed() const { return failed_; }
  double time() const { return clock_; }       // seconds of the clip played
  int64_t frame() const { return frame_; }     // picture shown, from 0; -1: none yet
  int64_t frameCount() const { return frameCount_; }  // known once the end was reached; -1 before
  double frameRate() const;
  // The picture shown; empty before the first picture, after Stop and for a file that failed.
  const TextureHandle& texture() const { return handle_; }

  // Where `url` is read from.
  std::string ResolvedPath() const;

 private:
  bool Prepare();
  void Advance(double seconds);
  bool ShowUpTo(int64_t target);
  void Fail(const std::string& reason);

  std::unique_ptr<VideoStream> stream_;
  std::shared_ptr<Texture> texture_;
  TextureHandle handle_;
  std::vector<uint8_t> buffer_;  // the picture handed over by the stream
  double clock_ = 0;
  int64_t frame_ = -1;
  int64_t frameCount_ = -1;
  bool playing_ = false;
  bool paused_ = false;
  bool failed_ = false;
};

}  // namespace eng
