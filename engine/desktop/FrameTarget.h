#pragma once
// The off-screen framebuffer every frame is drawn into, then copied to the window. Keeping the
// frame there means the last presented frame can still be read back for a screenshot after the
// window's own buffers have been swapped.

#include <epoxy/gl.h>

#include <cstdint>
#include <vector>

namespace eng::desktop {

class FrameTarget {
 public:
  FrameTarget() = default;
  FrameTarget(const FrameTarget&) = delete;
  FrameTarget& operator=(const FrameTarget&) = delete;
  ~FrameTarget();

  // (Re)creates the buffers when the size changed; binds the target for drawing.
  void Begin(int width, int height);
  // Copies the frame to the window's framebuffer (0) and leaves that bound.
  void BlitToWindow() const;
  // The frame as RGBA rows from the top; false if nothing has been drawn yet.
  bool Read(std::vector<uint8_t>& rgba, int& width, int& height) const;

  int width() const { return width_; }
  int height() const { return height_; }

 private:
  void Release();

  GLuint framebuffer_ = 0;
  GLuint color_ = 0;
  GLuint depth_ = 0;
  int width_ = 0;
  int height_ = 0;
};

}  // namespace eng::desktop
