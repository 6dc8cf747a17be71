/*
 * Compiles a vertex and a fragment stage from text, links them into one OpenGL program and throws
 * with the driver's log when either step fails. The same defines go into both stages, so the two
 * halves of a variant agree on them. All of it needs a current OpenGL context on the calling
 * thread.
 */
#include "engine/render/Shader.h"

#include <stdexcept>

#include <GLES3/gl3.h>

namespace brisken {
namespace {

constexpr int MAX_MESSAGE = 1024;

void Attach(GLuint program, GLenum stage, const std::string& defines, const char* source) {
    // GLSL ES wants the version line ahead of everything else, so the defines can only follow it.
    const char* parts[] = {"#version 300 es\nprecision highp float;\n", defines.c_str(), source};
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 3, parts, nullptr);
    glCompileShader(shader);
    GLint isCompiled = 0;
    char message[MAX_MESSAGE] = "";
    glGetShaderiv(shader, GL_COMPILE_STATUS, &isCompiled);
    glGetShaderInfoLog(shader, MAX_MESSAGE, nullptr, message);
    glAttachShader(program, shader);
    // An attached shader is only marked here; it goes once the program is deleted.
    glDeleteShader(shader);
    if (!isCompiled) throw std::runtime_error(std::string("cannot compile a shader: ") + message);
}

}  // namespace

Shader::Shader(const std::string& defines, const char* vertexSource, const char* fragmentSource)
    : program(glCreateProgram()) {
    Attach(program, GL_VERTEX_SHADER, defines, vertexSource);
    Attach(program, GL_FRAGMENT_SHADER, defines, fragmentSource);
    glLinkProgram(program);
    GLint isLinked = 0;
    char message[MAX_MESSAGE] = "";
    glGetProgramiv(program, GL_LINK_STATUS, &isLinked);
    glGetProgramInfoLog(program, MAX_MESSAGE, nullptr, message);
    if (!isLinked) throw std::runtime_error(std::string("cannot link a shader: ") + message);
}

Shader::~Shader() {
    glDeleteProgram(program);
}

void Shader::Use() const {
    glUseProgram(program);
}

int Shader::Uniform(const char* name) const {
    return glGetUniformLocation(program, name);
}

}  // namespace brisken
