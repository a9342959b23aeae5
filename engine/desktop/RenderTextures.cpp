/*
 * Keeps one off-screen GL target per name: a colour texture, a depth and stencil buffer and the
 * framebuffer that joins them. Begin reuses the target while its size holds, and leaves its
 * framebuffer bound for the drawing that follows. A GL context must be current for each call, the
 * destructor included.
 */
#include "engine/desktop/RenderTextures.h"

#include <algorithm>

namespace eng::desktop {

RenderTextures::~RenderTextures() {
  for (auto& [name, target] : targets_) Release(target);
}

void RenderTextures::Release(Target& t) {
  if (t.framebuffer) glDeleteFramebuffers(1, &t.framebuffer);
  if (t.color) glDeleteTextures(1, &t.color);
  if (t.depth) glDeleteRenderbuffers(1, &t.depth);
  // Zeroed names make a second Release do nothing.
  t = Target{};
}

GpuTexture RenderTextures::Begin(const std::string& name, int width, int height) {
  // An attachment of zero width or height would leave the framebuffer incomplete.
  width = std::max(width, 1);
  height = std::max(height, 1);
  Target& t = targets_[name];
  // A new size means a new colour texture, so callers must take the returned one and not keep an
  // older.
  if (!t.framebuffer || t.width != width || t.height != height) {
    Release(t);
    t.width = width;
    t.height = height;
    glGenTextures(1, &t.color);
    glBindTexture(GL_TEXTURE_2D, t.color);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    // GL's default minifying filter expects mipmaps, which this texture does not have.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glBindTexture(GL_TEXTURE_2D, 0);
    glGenRenderbuffers(1, &t.depth);
    glBindRenderbuffer(GL_RENDERBUFFER, t.depth);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, width, height);
    glGenFramebuffers(1, &t.framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, t.framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, t.color, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, t.depth);
  }
  glBindFramebuffer(GL_FRAMEBUFFER, t.framebuffer);
  return GpuTexture{t.color, width, height, true};
}

}  // namespace eng::desktop
