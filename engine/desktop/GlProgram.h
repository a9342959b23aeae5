#pragma once
// A linked GLSL program, owned: compiled from vertex and fragment source, deleted with the object.

#include <epoxy/gl.h>

#include <string>

#include "engine/math/Math.h"

namespace eng::desktop {

class GlProgram {
 public:
  GlProgram() = default;
  GlProgram(const GlProgram&) = delete;
  GlProgram& operator=(const GlProgram&) = delete;
  ~GlProgram();

  // Compiles and links; false with `error` holding the driver's message on failure.
  bool Build(const char* vertexSource, const char* fragmentSource, std::string& error);
  void Use() const { glUseProgram(id_); }
  GLuint id() const { return id_; }

  // Uniform setters by name (locations are cached by the driver lookup; few per frame).
  void Set(const char* name, float v) const { glUniform1f(Location(name), v); }
  void Set(const char* name, int v) const { glUniform1i(Location(name), v); }
  void Set(const char* name, const Vec2& v) const { glUniform2f(Location(name), v.x, v.y); }
  void Set(const char* name, const Vec3& v) const { glUniform3f(Location(name), v.x, v.y, v.z); }
  void Set(const char* name, const Vec4& v) const { glUniform4f(Location(name), v.x, v.y, v.z, v.w); }
  void Set(const char* name, const Mat4& m) const;
  GLint Location(const char* name) const { return glGetUniformLocation(id_, name); }

 private:
  GLuint id_ = 0;
};

}  // namespace eng::desktop
