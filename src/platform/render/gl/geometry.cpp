#include "platform/render/gl/geometry.h"

namespace gl {
namespace {

struct Attribute {
    int count;
    GLenum type;
    bool normalized;
    size_t offset;
};

// In the order of `VertexInputs`.
constexpr Attribute Attributes[] = {
    {3, GL_FLOAT, false, offsetof(Vertex, position)},
    {3, GL_FLOAT, false, offsetof(Vertex, normal)},
    {2, GL_FLOAT, false, offsetof(Vertex, uv)},
    {4, GL_UNSIGNED_BYTE, true, offsetof(Vertex, color)},
    {1, GL_UNSIGNED_BYTE, false, offsetof(Vertex, bone)},
    {1, GL_UNSIGNED_BYTE, true, offsetof(Vertex, glow)},
};

}  // namespace

Geometry::Geometry() {
    Bind();
    glBindBuffer(GL_ARRAY_BUFFER, vertices);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices);
    for (GLuint location = 0; const Attribute& each : Attributes) {
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location++, each.count, each.type, each.normalized, sizeof(Vertex),
                              reinterpret_cast<const void*>(each.offset));
    }
}

void Geometry::Fill(const Mesh& mesh, GLenum usage) {
    Bind();
    glBindBuffer(GL_ARRAY_BUFFER, vertices);
    glBufferData(GL_ARRAY_BUFFER, mesh.vertices.size() * sizeof(Vertex), mesh.vertices.data(), usage);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, mesh.indices.size() * sizeof(uint32_t), mesh.indices.data(), usage);
    indexCount = mesh.indices.size();
}

}  // namespace gl
