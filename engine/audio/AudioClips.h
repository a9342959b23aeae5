#pragma once
// The clips of the game by name, filled by content at start-up.

#include <map>
#include <string>
#include <string_view>

#include "engine/audio/AudioClip.h"

namespace eng {

class AudioClips {
 public:
  // Adds (or replaces) a clip and returns its handle.
  AudioClipRef Add(AudioClip clip);
  // The clip of that name; null (and an error line) when there is none.
  AudioClipRef Get(std::string_view name) const;
  bool Has(std::string_view name) const;
  size_t size() const { return clips_.size(); }
  const std::map<std::string, AudioClipRef, std::less<>>& all() const { return clips_; }

 private:
  std::map<std::string, AudioClipRef, std::less<>> clips_;
};

}  // namespace eng
