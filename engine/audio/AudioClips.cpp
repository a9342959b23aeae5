/*
 * Stores each clip under its name and hands out shared handles, so a handle taken earlier keeps
 * its clip alive after a replacement.
 */
#include "engine/audio/AudioClips.h"

#include "engine/services/Log.h"

namespace eng {

AudioClipRef AudioClips::Add(AudioClip clip) {
  // Copied first, because the move below empties the clip's name.
  std::string name = clip.name;
  auto handle = std::make_shared<const AudioClip>(std::move(clip));
  clips_[std::move(name)] = handle;
  return handle;
}

AudioClipRef AudioClips::Get(std::string_view name) const {
  auto it = clips_.find(name);
  if (it == clips_.end()) {
    Log::Error("Audio: there is no clip named \"" + std::string(name) + "\"");
    return nullptr;
  }
  return it->second;
}

bool AudioClips::Has(std::string_view name) const { return clips_.find(name) != clips_.end(); }

}  // namespace eng
