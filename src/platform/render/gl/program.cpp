/*
 * Compiles and links a pair of shaders, and finds their uniforms by name. Compiling and linking
 * both end in `ThrowUnless`, so a `Program` whose constructor has returned is one that linked.
 */
#include "platform/render/gl/program.h"

#include <fmt/core.h>

#include "platform/base/startup_error.h"
#include "platform/render/gl/geometry.h"

namespace gl {
namespace {

constexpr const char* Preamble = "#version 300 es\nprecision highp float;\n";

// `ask` and `explain` must both be for shaders or both for programs, to suit `name`. The error
// quotes the log's first line, or all that was fetched if it has no line break.
void ThrowUnless(GLenum status, GLuint name, decltype(glGetShaderiv) ask,
                 decltype(glGetShaderInfoLog) explain) {
    GLint fine = 0;
    ask(name, status, &fine);
    if (fine) return;
    std::array<char, 256> text{};
    explain(name, text.size(), nullptr, text.data());
    const std::string_view reason = text.data();
    throw StartupError(
        fmt::format("The graphics driver refused a shader ({}).", reason.substr(0, reason.find('\n'))));
}

void Attach(GLuint program, GLenum stage, const std::string& source) {
    const GLuint shader = glCreateShader(stage);
    const std::array texts{Preamble, source.c_str()};
    glShaderSource(shader, texts.size(), texts.data(), nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader);  // it lasts as long as the program
    // Being attached keeps the deleted shader alive, so its status and log can still be read.
    ThrowUnless(GL_COMPILE_STATUS, shader, glGetShaderiv, glGetShaderInfoLog);
}

}  // namespace

Program::Program(const std::string& vertexSource, const std::string& fragmentSource) {
    Attach(name, GL_VERTEX_SHADER, VertexInputs + vertexSource);
    Attach(name, GL_FRAGMENT_SHADER, fragmentSource);
    glLinkProgram(name);
    ThrowUnless(GL_LINK_STATUS, name, glGetProgramiv, glGetProgramInfoLog);
}

GLint Program::Location(NameId uniform) {
    const auto [entry, isNew] = locations.try_emplace(uniform.Hash());
    // A missing uniform is remembered too, as -1, which GL ignores when it is set.
    if (isNew) entry->second = glGetUniformLocation(name, std::string(uniform.Text()).c_str());
    return entry->second;
}

}  // namespace gl
