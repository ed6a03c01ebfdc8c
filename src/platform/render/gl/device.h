// What the passes share: GL's copies of meshes and textures, and the count of what was drawn.
//
// Textures, shaders' outputs and targets all hold premultiplied alpha. That keeps filtered edges free of
// fringes, and lets a camera's transparent picture be shown like any other.
#pragma once

#include <map>
#include <optional>

#include "platform/math/geometry.h"
#include "platform/render/gl/geometry.h"
#include "platform/render/gl/target.h"
#include "platform/render/graphics.h"
#include "platform/render/material.h"

namespace gl {

struct TextureCopy {
    TextureName name;
    std::optional<uint32_t> revision;
    IVec2 size{0};  // as last uploaded
    // For a camera's texture.
    std::optional<Target> target;
    bool holdsStill = false;
};

class Device {
public:
    // Frees the copies of whatever is gone, and starts counting anew.
    void BeginPicture();
    DrawStats Stats() const { return stats; }
    GLHoldings Holdings() const {
        return {static_cast<int>(meshes.size()), static_cast<int>(textures.size())};
    }

    const Geometry& Uploaded(const MeshPtr& mesh);
    TextureCopy& Uploaded(const TexturePtr& texture);
    void Bind(const TexturePtr& texture) { glBindTexture(GL_TEXTURE_2D, Uploaded(texture).name); }

    void DrawIndices(const Geometry& geometry, size_t first, size_t count);
    void DrawMesh(const MeshPtr& mesh) {
        const Geometry& geometry = Uploaded(mesh);
        DrawIndices(geometry, 0, geometry.IndexCount());
    }

private:
    // Going by the owner, not the address, a new source is never taken for a dead one.
    template <class Source, class Copy>
    using Copies = std::map<std::weak_ptr<Source>, Copy, std::owner_less<>>;

    void Free(const Mesh& mesh);

    Copies<const Mesh, Geometry> meshes;
    Copies<Texture, TextureCopy> textures;
    DrawStats stats;
    size_t freedBytes = 0;  // since memory was last handed back
};

inline void Switch(GLenum capability, bool on) { on ? glEnable(capability) : glDisable(capability); }
// Of the bound texture.
void SetSampling(const Sampling& sampling);
// Clears the depth of all the bound target, and goes on to draw within those pixels of it.
void BeginDepthTested(const Rect& area);
void SetBlend(Blend blend);
// In pixels; none lifts it.
void SetScissor(const std::optional<Rect>& area);

}  // namespace gl
