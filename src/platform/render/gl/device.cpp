#include "platform/render/gl/device.h"

#include <algorithm>

#include <malloc.h>

#include "platform/base/log.h"

namespace gl {
namespace {

constexpr size_t TrimmedBytes = 8 << 20;
constexpr size_t BandBytes = 256 << 10;

// A picture goes over in bands of rows, so that a big one needs no second copy of itself on its way. An
// edited picture of the same size is written over the old one: were it made anew each time, a software driver
// would hold on to the pages of the pictures that it had let go. When the driver holds the revision that was
// sent last (`held`), only the rows edited since go over: a glyph added to a page of lettering would
// otherwise send the whole page.
void Upload(const Texture& texture, std::optional<uint32_t> held, IVec2 heldSize) {
    const bool overwrites = held && heldSize == texture.Size();
    const IVec2 size = texture.Size();
    const Bitmap& picture = texture.Picture();
    if (!overwrites || picture.Pixels().empty()) {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    }
    SetSampling(texture.GetSampling());
    if (picture.Pixels().empty()) return;
    const int bandRows = std::max<int>(1, BandBytes / (std::max(size.x, 1) * sizeof(Rgba8)));
    std::vector<Rgba8> band;
    band.reserve(static_cast<size_t>(std::min(bandRows, size.y)) * size.x);
    const auto [firstEdited, endEdited] = texture.UnsentRows();
    const bool partly = overwrites && *held == texture.SentRevision();
    // Counted from the bottom, as the driver counts them.
    const int bottom = partly ? size.y - endEdited : 0;
    const int top = partly ? size.y - firstEdited : size.y;
    for (int low = bottom; low < top; low += bandRows) {
        const int rows = std::min(bandRows, top - low);
        band.clear();
        for (int y = low; y < low + rows; ++y) {
            for (int x = 0; x < size.x; ++x) band.push_back(Premultiplied(picture.At(x, size.y - 1 - y)));
        }
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, low, size.x, rows, GL_RGBA, GL_UNSIGNED_BYTE, band.data());
    }
    if (texture.GetSampling().mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
}

}  // namespace

void Device::BeginPicture() {
    const auto isGone = [](const auto& entry) { return entry.first.expired(); };
    std::erase_if(meshes, isGone);
    std::erase_if(textures, isGone);
    stats = {};
}

const Geometry& Device::Uploaded(const MeshPtr& mesh) {
    const auto [entry, isNew] = meshes.try_emplace(mesh);
    if (!isNew) return entry->second;
    if (mesh->IsFreed()) Log::Error("a mesh that another renderer freed cannot be drawn");
    entry->second.Fill(*mesh, GL_STATIC_DRAW);
    if (mesh->keptInGLAlone) Free(*mesh);
    return entry->second;
}

TextureCopy& Device::Uploaded(const TexturePtr& texture) {
    TextureCopy& copy = textures[texture];
    if (copy.revision != texture->Revision()) {
        glBindTexture(GL_TEXTURE_2D, copy.name);
        Upload(*texture, copy.revision, copy.size);
        texture->Sent();
        copy.revision = texture->Revision();
        copy.size = texture->Size();
    }
    return copy;
}

// The lists lie among other memory, which holds on to their pages. They are handed back as they add up, or
// the first picture of a city would need room for it twice.
void Device::Free(const Mesh& mesh) {
    freedBytes += mesh.vertices.capacity() * sizeof(Vertex) + mesh.indices.capacity() * sizeof(uint32_t);
    mesh.Free();
    if (freedBytes < TrimmedBytes) return;
    malloc_trim(0);
    freedBytes = 0;
}

void Device::DrawIndices(const Geometry& geometry, size_t first, size_t count) {
    if (count == 0) return;
    geometry.Bind();
    glDrawElements(GL_TRIANGLES, count, geometry.IndexType(),
                   reinterpret_cast<const void*>(first * geometry.IndexSize()));
    stats.triangles += count / 3;
    ++stats.drawCalls;
}

void SetSampling(const Sampling& sampling) {
    const GLint wrap = sampling.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    const GLint filter = sampling.smooth ? GL_LINEAR : GL_NEAREST;
    // Blending two levels would double the cost in software.
    const GLint levelFilter = sampling.smooth ? GL_LINEAR_MIPMAP_NEAREST : GL_NEAREST_MIPMAP_NEAREST;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, sampling.mipmaps ? levelFilter : filter);
}

void BeginDepthTested(const Rect& area) {
    glViewport(area.min.x, area.min.y, area.Size().x, area.Size().y);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(true);
    glClear(GL_DEPTH_BUFFER_BIT);
}

void SetBlend(Blend blend) {
    Switch(GL_BLEND, blend != Blend::Opaque);
    if (blend == Blend::Alpha) glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    if (blend == Blend::Additive) glBlendFuncSeparate(GL_ONE, GL_ONE, GL_ZERO, GL_ONE);
}

void SetScissor(const std::optional<Rect>& area) {
    Switch(GL_SCISSOR_TEST, area.has_value());
    if (!area) return;
    const IVec2 corner = glm::round(area->min);
    const IVec2 size = glm::max(IVec2(glm::round(area->max)) - corner, 0);
    glScissor(corner.x, corner.y, size.x, size.y);
}

}  // namespace gl
