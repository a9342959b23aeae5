#pragma once
// GL textures for the UI: run-time pictures (uploaded again when their version changes),
// named procedural pictures, and named textures drawn by the game itself (a camera's render
// texture). Pictures nobody holds any more are released.

#include <epoxy/gl.h>

#include <map>
#include <memory>
#include <set>
#include <string>

#include "engine/ui/Texture.h"

namespace eng::desktop {

struct GpuTexture {
  GLuint id = 0;     // 0: nothing to draw
  int width = 0;
  int height = 0;
  bool bottomUp = false;  // rows start at the bottom (drawn by GL) rather than the top (pictures)
};

class TextureCache {
 public:
  TextureCache() = default;
  TextureCache(const TextureCache&) = delete;
  TextureCache& operator=(const TextureCache&) = delete;
  ~TextureCache();

  GpuTexture Get(const TextureHandle& texture);
  // A named texture: one registered by the game's drawing, else a procedural one. Unknown names
  // give id 0 and one warning each.
  GpuTexture Get(const std::string& name);
  // A texture the renderer owns (render textures), known under `name` until replaced.
  void RegisterExternal(const std::string& name, GpuTexture texture) { external_[name] = texture; }
  // Releases copies of run-time pictures that are gone.
  void Sweep();

 private:
  struct Uploaded {
    std::weak_ptr<const Texture> source;
    uint32_t version = 0;
    GpuTexture gpu;
  };
  static GpuTexture Upload(const Texture& texture, GLuint reuse);

  std::map<const Texture*, Uploaded> runtime_;
  std::map<std::string, GpuTexture, std::less<>> named_;
  std::map<std::string, GpuTexture, std::less<>> external_;
  std::set<std::string, std::less<>> unknown_;
};

}  // namespace eng::desktop
