// Owners of GL's objects. Like all in this folder, for the renderer alone, and only while its context lasts.
#pragma once

#include <GLES3/gl3.h>

namespace gl {

template <void (*Make)(GLsizei, GLuint*), void (*Free)(GLsizei, const GLuint*)>
class Name {
public:
    Name() { Make(1, &name); }
    Name(const Name&) = delete;
    Name& operator=(const Name&) = delete;
    ~Name() { Free(1, &name); }

    operator GLuint() const { return name; }

private:
    GLuint name = 0;
};

using BufferName = Name<glGenBuffers, glDeleteBuffers>;
using FramebufferName = Name<glGenFramebuffers, glDeleteFramebuffers>;
using RenderbufferName = Name<glGenRenderbuffers, glDeleteRenderbuffers>;
using TextureName = Name<glGenTextures, glDeleteTextures>;
using VertexArrayName = Name<glGenVertexArrays, glDeleteVertexArrays>;

}  // namespace gl
