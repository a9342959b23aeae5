#pragma once
// The named textures cameras draw into (Camera::targetTexture), for raw images to show (a
// minimap, a rear view). Each is as large as its camera's rectangle on the screen and is
// redrawn every frame; the UI finds it by name in the TextureCache.

#include <epoxy/gl.h>

#include <map>
#include <string>

#include "engine/desktop/TextureCache.h"

namespace eng::desktop {

class RenderTextures {
 public:
  RenderTextures() = default;
  RenderTextures(const RenderTextures&) = delete;
  RenderTextures& operator=(const RenderTextures&) = delete;
  ~RenderTextures();

  // Binds the named texture's framebuffer at `width` x `height` pixels (made or resized as
  // needed) and returns the texture to register.
  GpuTexture Begin(const std::string& name, int width, int height);

 private:
  struct Target {
    GLuint framebuffer = 0, color = 0, depth = 0;
    int width = 0, height = 0;
  };
  static void Release(Target& t);
  std::map<std::string, Target> targets_;
};

}  // namespace eng::desktop
