/*
 * Packs meshes into GL buffers, in one of two vertex layouts. A lasting mesh gets the compact one,
 * with 16-bit texture coordinates, if these all lie within -1..1; others, and streamed ones, keep
 * them as floats. `Fill` points the attributes at the layout chosen each time, since the same
 * object may be filled again with another. Indices take 16 bits where the vertex count allows.
 */
#include "platform/render/gl/geometry.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <type_traits>

namespace gl {
namespace {

struct Attribute {
    int count;
    GLenum type;
    // Integers reach the shader scaled to 0..1, or -1..1 if signed, instead of as their plain
    // values.
    bool normalized;
    size_t offset;
};

// In the order of `VertexInputs`.
template <class Packing>
constexpr Attribute Attributes[] = {
    {3, GL_FLOAT, false, offsetof(Packing, position)},
    {4, GL_INT_2_10_10_10_REV, true, offsetof(Packing, normal)},
    {2, std::is_same_v<Packing, CompactVertex> ? GL_SHORT : GL_FLOAT, std::is_same_v<Packing, CompactVertex>,
     offsetof(Packing, uv)},
    {4, GL_UNSIGNED_BYTE, true, offsetof(Packing, color)},
    {1, GL_UNSIGNED_BYTE, false, offsetof(Packing, bone)},
    {1, GL_UNSIGNED_BYTE, true, offsetof(Packing, glow)},
};

constexpr float MostTenBits = 511;
constexpr float MostSixteenBits = 32767;
// One more than the highest 16-bit number, as indices start at 0: with 65536 vertices the last is
// 65535.
constexpr size_t MostShortIndexed = std::numeric_limits<uint16_t>::max() + size_t{1};

uint32_t TenBits(float part) {
    const auto steps = static_cast<int32_t>(std::lround(std::clamp(part, -1.f, 1.f) * MostTenBits));
    // The mask cuts off the upper sign bits, which would overwrite the neighbouring parts: -1
    // becomes -511, kept as 0x201.
    return static_cast<uint32_t>(steps) & 0x3ff;
}

uint32_t PackedNormal(Vec3 normal) {
    const float length = Length(normal);
    // A zero normal stays zero instead of being divided by zero.
    if (length > 0) normal /= length;
    return TenBits(normal.x) | TenBits(normal.y) << 10 | TenBits(normal.z) << 20;
}

template <class Item>
void Upload(GLenum target, const std::vector<Item>& items, GLenum usage) {
    glBufferData(target, items.size() * sizeof(Item), items.data(), usage);
}

int16_t SixteenBits(float part) { return static_cast<int16_t>(std::lround(part * MostSixteenBits)); }

bool FitsCompact(const std::vector<Vertex>& source) {
    return std::ranges::all_of(source, [](const Vertex& vertex) {
        return std::abs(vertex.uv.x) <= 1 && std::abs(vertex.uv.y) <= 1;
    });
}

}  // namespace

PackedVertex Packed(const Vertex& vertex) {
    return {vertex.position, vertex.uv, PackedNormal(vertex.normal), vertex.color, vertex.bone, vertex.glow};
}

CompactVertex Compact(const Vertex& vertex) {
    return {vertex.position, PackedNormal(vertex.normal),
            vertex.color,    {SixteenBits(vertex.uv.x), SixteenBits(vertex.uv.y)},
            vertex.bone,     vertex.glow};
}

Geometry::Geometry() {
    Bind();
    glBindBuffer(GL_ARRAY_BUFFER, vertices);
    // The vertex array remembers this binding, so binding the array later brings its indices
    // along.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices);
    for (GLuint location = 0; location < std::size(Attributes<PackedVertex>); ++location)
        glEnableVertexAttribArray(location);
    Point<PackedVertex>();
}

// With the vertex buffer bound.
template <class Packing>
void Geometry::Point() const {
    // Each call also records the vertex buffer bound at that moment. The offset travels as a
    // pointer because GL's signature asks for one.
    for (GLuint location = 0; const Attribute& each : Attributes<Packing>) {
        glVertexAttribPointer(location++, each.count, each.type, each.normalized, sizeof(Packing),
                              reinterpret_cast<const void*>(each.offset));
    }
}

void Geometry::Fill(const Mesh& mesh, GLenum usage) {
    // The index buffer's binding belongs to the vertex array, and `FillIndices` relies on it
    // without binding anything itself.
    Bind();
    FillVertices(mesh.vertices, usage);
    FillIndices(mesh.indices, mesh.vertices.size() <= MostShortIndexed, usage);
    indexCount = mesh.indices.size();
}

// A lasting mesh's copy is let go at once, so that no two big ones are held together.
void Geometry::FillVertices(const std::vector<Vertex>& source, GLenum usage) {
    glBindBuffer(GL_ARRAY_BUFFER, vertices);
    // Streamed vertices skip the check of their coordinates and go straight to the float layout.
    if (usage != GL_STREAM_DRAW && FitsCompact(source)) {
        std::vector<CompactVertex> compact;
        compact.reserve(source.size());
        for (const Vertex& vertex : source) compact.push_back(Compact(vertex));
        Point<CompactVertex>();
        return Upload(GL_ARRAY_BUFFER, compact, usage);
    }
    Point<PackedVertex>();
    std::vector<PackedVertex> lasting;
    // The stream's list keeps its capacity from one fill to the next, which spares an allocation
    // each time.
    std::vector<PackedVertex>& packed = usage == GL_STREAM_DRAW ? streamVertices : lasting;
    packed.clear();
    packed.reserve(source.size());
    for (const Vertex& vertex : source) packed.push_back(Packed(vertex));
    Upload(GL_ARRAY_BUFFER, packed, usage);
}

void Geometry::FillIndices(const std::vector<uint32_t>& source, bool shortOnes, GLenum usage) {
    indexType = shortOnes ? GL_UNSIGNED_SHORT : GL_UNSIGNED_INT;
    // Full-width indices go over straight from the mesh, without a copy.
    if (!shortOnes) return Upload(GL_ELEMENT_ARRAY_BUFFER, source, usage);
    std::vector<uint16_t> lasting;
    std::vector<uint16_t>& packed = usage == GL_STREAM_DRAW ? streamIndices : lasting;
    packed.assign(source.begin(), source.end());
    Upload(GL_ELEMENT_ARRAY_BUFFER, packed, usage);
}

}  // namespace gl
