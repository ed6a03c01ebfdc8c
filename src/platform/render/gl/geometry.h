// Triangles in GL's memory.
#pragma once

#include "platform/render/gl/name.h"
#include "platform/render/mesh.h"

namespace gl {

// How every vertex shader receives a `Vertex`.
inline constexpr const char* VertexInputs = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec2 uv;
layout(location = 3) in vec4 color;
layout(location = 4) in float bone;
layout(location = 5) in float glow;
)";

class Geometry {
public:
    Geometry();

    // `usage` is GL's hint: static for a lasting mesh, stream for one picture's.
    void Fill(const Mesh& mesh, GLenum usage);
    void Bind() const { glBindVertexArray(layout); }
    // As last filled.
    size_t IndexCount() const { return indexCount; }

private:
    VertexArrayName layout;
    BufferName vertices;
    BufferName indices;
    size_t indexCount = 0;
};

}  // namespace gl
