// Triangles in GL's memory. GL is given a packed copy of each vertex, with the normal in four bytes, and
// indices of two bytes where they fit: a software driver keeps its buffers in our own memory, and the city is
// mostly vertices.
#pragma once

#include <vector>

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

// A `Vertex` as GL holds it.
struct PackedVertex {
    Vec3 position;
    Vec2 uv;
    uint32_t normal;  // ten bits a way, signed, the length dropped: shaders make it one again
    Rgba8 color;
    uint8_t bone;
    uint8_t glow;
};

// The same, for a lasting mesh whose texture coordinates all lie within -1..1, as nearly all do: they are
// held in sixteen bits each, a thirtieth of a texel of the largest texture, and the city takes an eighth
// less.
struct CompactVertex {
    Vec3 position;
    uint32_t normal;
    Rgba8 color;
    int16_t uv[2];
    uint8_t bone;
    uint8_t glow;
};

PackedVertex Packed(const Vertex& vertex);
CompactVertex Compact(const Vertex& vertex);

class Geometry {
public:
    Geometry();

    // `usage` is GL's hint: static for a lasting mesh, stream for one picture's, whose packed copy is kept
    // for the next.
    void Fill(const Mesh& mesh, GLenum usage);
    void Bind() const { glBindVertexArray(layout); }
    // As last filled.
    size_t IndexCount() const { return indexCount; }
    GLenum IndexType() const { return indexType; }
    size_t IndexSize() const { return indexType == GL_UNSIGNED_SHORT ? sizeof(uint16_t) : sizeof(uint32_t); }

private:
    void FillVertices(const std::vector<Vertex>& vertices, GLenum usage);
    template <class Packing>
    void Point() const;
    void FillIndices(const std::vector<uint32_t>& indices, bool shortOnes, GLenum usage);

    VertexArrayName layout;
    BufferName vertices;
    BufferName indices;
    size_t indexCount = 0;
    GLenum indexType = GL_UNSIGNED_INT;
    std::vector<PackedVertex> streamVertices;
    std::vector<uint16_t> streamIndices;
};

}  // namespace gl
