#pragma once
// A vertex array with one buffer behind it, refilled every frame: what the blended passes
// (particles, line ribbons) draw from. Owns both GL objects.

#include <epoxy/gl.h>

#include <cstddef>
#include <vector>

namespace eng::desktop {

class StreamBuffer {
 public:
  StreamBuffer() = default;
  StreamBuffer(const StreamBuffer&) = delete;
  StreamBuffer& operator=(const StreamBuffer&) = delete;
  ~StreamBuffer();

  // Makes the objects and leaves both bound, for the caller to describe its attributes.
  void Create();
  // Replaces the buffer's contents with `data`, left bound.
  template <typename T>
  void Fill(const std::vector<T>& data) {
    FillBytes(data.data(), data.size() * sizeof(T));
  }
  void Bind() const { glBindVertexArray(vao_); }

 private:
  void FillBytes(const void* bytes, size_t size);
  GLuint vao_ = 0;
  GLuint buffer_ = 0;
};

// The GL state of a see-through pass over the drawn scene: depth-tested but not written, alpha
// blended, both faces. Restores depth writes when it ends.
class BlendedDrawState {
 public:
  BlendedDrawState();
  BlendedDrawState(const BlendedDrawState&) = delete;
  BlendedDrawState& operator=(const BlendedDrawState&) = delete;
  ~BlendedDrawState();
};

}  // namespace eng::desktop
