/*
 * Hands out GL textures by picture handle or by name, uploading on first use. Handle lookups go
 * through runtime_, which tracks each picture's lifetime and version; name lookups try external_,
 * then named_, then the procedural generator. The cache deletes what it uploaded itself, while
 * external textures stay with their owner.
 */
#include "engine/desktop/TextureCache.h"

#include "engine/desktop/ProceduralTextures.h"
#include "engine/services/Log.h"

namespace eng::desktop {

TextureCache::~TextureCache() {
  for (auto& [key, entry] : runtime_) glDeleteTextures(1, &entry.gpu.id);
  for (auto& [name, gpu] : named_) glDeleteTextures(1, &gpu.id);
}

GpuTexture TextureCache::Upload(const Texture& texture, GLuint reuse) {
  GpuTexture gpu{reuse, texture.width, texture.height, false};
  // The size check keeps GL from reading past the pixel data: a 2 by 2 picture needs 16 bytes.
  if (texture.width <= 0 || texture.height <= 0 ||
      texture.rgba.size() < static_cast<size_t>(texture.width) * texture.height * 4) {
    // Nothing drawable any more: the copy of what the picture used to be goes too.
    if (reuse) glDeleteTextures(1, &reuse);
    return {};
  }
  if (!gpu.id) glGenTextures(1, &gpu.id);
  glBindTexture(GL_TEXTURE_2D, gpu.id);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture.width, texture.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
               texture.rgba.data());
  glBindTexture(GL_TEXTURE_2D, 0);
  return gpu;
}

GpuTexture TextureCache::Get(const TextureHandle& texture) {
  if (!texture) return {};
  if (texture->rgba.empty()) return Get(texture->name);  // a named picture passed by handle
  Uploaded& entry = runtime_[texture.get()];
  // The key is a bare address, which a new picture may reuse after the old one is freed, even with
  // an equal version; the expired source reveals that. The existing GL texture is refilled, not
  // replaced.
  if (!entry.gpu.id || entry.source.expired() || entry.version != texture->version) {
    entry.gpu = Upload(*texture, entry.gpu.id);
    entry.source = texture;
    entry.version = texture->version;
  }
  return entry.gpu;
}

GpuTexture TextureCache::Get(const std::string& name) {
  if (auto it = external_.find(name); it != external_.end()) return it->second;
  if (auto it = named_.find(name); it != named_.end()) return it->second;
  Texture picture;
  // The result is stored even if the upload gave id 0, so a name is generated once.
  if (MakeProceduralTexture(name, picture)) return named_[name] = Upload(picture, 0);
  if (unknown_.insert(name).second) {
    Log::Warning("UI texture '" + name + "' is not known to the desktop renderer; drawn as a plain rectangle");
  }
  return {};
}

void TextureCache::Sweep() {
  for (auto it = runtime_.begin(); it != runtime_.end();) {
    if (it->second.source.expired()) {
      glDeleteTextures(1, &it->second.gpu.id);
      // Erasing invalidates the iterator, so the loop goes on from the one returned.
      it = runtime_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace eng::desktop
