/*
 * Builds a GLSL program in two stages: each source becomes a shader object through Compile, then
 * Build links the pair and keeps the program's id only on success. Failures leave the driver's log
 * in the caller's string, prefixed with the stage that refused. Uniforms go to whichever program
 * is current, so Use has to come before Set.
 */
#include "engine/desktop/GlProgram.h"

#include <glm/gtc/type_ptr.hpp>

namespace eng::desktop {
namespace {

GLuint Compile(GLenum kind, const char* source, std::string& error) {
  const GLuint shader = glCreateShader(kind);
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  GLint ok = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (ok) return shader;
  char log[2048] = {};
  glGetShaderInfoLog(shader, sizeof log, nullptr, log);
  error = std::string(kind == GL_VERTEX_SHADER ? "vertex shader: " : "fragment shader: ") + log;
  glDeleteShader(shader);
  return 0;
}

}  // namespace

GlProgram::~GlProgram() {
  if (id_) glDeleteProgram(id_);
}

bool GlProgram::Build(const char* vertexSource, const char* fragmentSource, std::string& error) {
  const GLuint vs = Compile(GL_VERTEX_SHADER, vertexSource, error);
  if (!vs) return false;
  const GLuint fs = Compile(GL_FRAGMENT_SHADER, fragmentSource, error);
  if (!fs) {
    glDeleteShader(vs);
    return false;
  }
  id_ = glCreateProgram();
  glAttachShader(id_, vs);
  glAttachShader(id_, fs);
  glLinkProgram(id_);
  // The link is done, so the shader objects can go: GL keeps an attached shader until its program
  // is deleted.
  glDeleteShader(vs);
  glDeleteShader(fs);
  GLint ok = 0;
  glGetProgramiv(id_, GL_LINK_STATUS, &ok);
  if (ok) return true;
  char log[2048] = {};
  glGetProgramInfoLog(id_, sizeof log, nullptr, log);
  error = std::string("link: ") + log;
  glDeleteProgram(id_);
  id_ = 0;
  return false;
}

void GlProgram::Set(const char* name, const Mat4& m) const {
  // glm stores matrices by column, as GL expects, hence no transpose.
  glUniformMatrix4fv(Location(name), 1, GL_FALSE, glm::value_ptr(m));
}

}  // namespace eng::desktop
