/*
 * Manages a vertex array with a refillable buffer, and the scoped GL state for drawing blended
 * geometry.
 */
#include "engine/desktop/StreamBuffer.h"

namespace eng::desktop {

StreamBuffer::~StreamBuffer() {
  if (vao_) glDeleteVertexArrays(1, &vao_);
  if (buffer_) glDeleteBuffers(1, &buffer_);
}

void StreamBuffer::Create() {
  if (!vao_) glGenVertexArrays(1, &vao_);
  if (!buffer_) glGenBuffers(1, &buffer_);
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, buffer_);
}

void StreamBuffer::FillBytes(const void* bytes, size_t size) {
  glBindBuffer(GL_ARRAY_BUFFER, buffer_);
  // Allocates new storage on each fill, so the size may change freely and earlier draws keep their
  // data.
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(size), bytes, GL_STREAM_DRAW);
}

BlendedDrawState::BlendedDrawState() {
  glEnable(GL_DEPTH_TEST);
  glDepthMask(GL_FALSE);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glDisable(GL_CULL_FACE);
}

BlendedDrawState::~BlendedDrawState() {
  glBindVertexArray(0);
  // A depth clear also obeys this mask and would do nothing with it off.
  glDepthMask(GL_TRUE);
}

}  // namespace eng::desktop
