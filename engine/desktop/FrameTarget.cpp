/*
 * Owns one framebuffer with a colour and a depth-stencil renderbuffer, reused until the size
 * changes. A frame runs from Begin through the drawing to BlitToWindow, and Read can fetch the
 * pixels afterwards. Every call that touches the buffers, the destructor included, needs the GL
 * context current.
 */
#include "engine/desktop/FrameTarget.h"

#include <cstring>

namespace eng::desktop {

FrameTarget::~FrameTarget() { Release(); }

void FrameTarget::Release() {
  if (framebuffer_) glDeleteFramebuffers(1, &framebuffer_);
  if (color_) glDeleteRenderbuffers(1, &color_);
  if (depth_) glDeleteRenderbuffers(1, &depth_);
  // Zeroed names tell Begin to create new buffers and Read that there is no frame.
  framebuffer_ = color_ = depth_ = 0;
}

// A minimised window may report 0, so sizes are raised to 1. Nothing is cleared here: the old
// contents remain until the caller clears.
void FrameTarget::Begin(int width, int height) {
  if (width < 1) width = 1;
  if (height < 1) height = 1;
  if (!framebuffer_ || width != width_ || height != height_) {
    Release();
    width_ = width;
    height_ = height;
    glGenFramebuffers(1, &framebuffer_);
    glGenRenderbuffers(1, &color_);
    glGenRenderbuffers(1, &depth_);
    glBindRenderbuffer(GL_RENDERBUFFER, color_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
    glBindRenderbuffer(GL_RENDERBUFFER, depth_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, width, height);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depth_);
  }
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glViewport(0, 0, width_, height_);
}

void FrameTarget::BlitToWindow() const {
  glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  // Source and destination are the same size, so pixels are copied one to one.
  glBlitFramebuffer(0, 0, width_, height_, 0, 0, width_, height_, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

bool FrameTarget::Read(std::vector<uint8_t>& rgba, int& width, int& height) const {
  if (!framebuffer_) return false;
  width = width_;
  height = height_;
  const size_t row = static_cast<size_t>(width) * 4;
  std::vector<uint8_t> bottomUp(row * height);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
  glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
  rgba.resize(bottomUp.size());
  // GL returns the bottom row first; with height 3, output row 0 comes from row 2.
  for (int y = 0; y < height; ++y) std::memcpy(&rgba[y * row], &bottomUp[(height - 1 - y) * row], row);
  // The frame is opaque on screen whatever blending left in the alpha channel.
  for (size_t i = 3; i < rgba.size(); i += 4) rgba[i] = 255;
  return true;
}

}  // namespace eng::desktop
