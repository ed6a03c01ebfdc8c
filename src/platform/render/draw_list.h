// Everything that one camera sees, culled and put in the order in which to draw it. It needs no GL; the
// renderer makes one for each camera and picture.
#pragma once

#include <vector>

#include "platform/render/camera.h"
#include "platform/render/drawable.h"
#include "platform/render/frustum.h"

class BlobShadow;

struct DrawCall {
    const Material* material;
    Blend blend;
    Tinting tinting;
    // Empty for loose triangles.
    MeshPtr mesh;
    // A stretch of the list's placements for a mesh, or of its loose indices.
    size_t first;
    size_t count;
    // Lower ranks draw first.
    float rank;
};

class DrawList : private DrawQueue {
public:
    explicit DrawList(const Camera& camera);

    // Near to far, so that what is hidden costs little.
    std::vector<DrawCall> opaque;
    // Far to near.
    std::vector<DrawCall> blended;
    std::vector<Mat4> placements;
    // The triangles made for this picture alone.
    Mesh loose;

private:
    Pose Eye() const override { return eye; }
    void AddTriangles(const MaterialPtr& material, std::span<const Vertex> vertices,
                      std::span<const uint32_t> indices) override;
    void AddMesh(const MaterialPtr& material, const MeshPtr& mesh, std::span<const Mat4> matrices,
                 const Tinting& tinting) override;

    void Consider(const Drawable& drawable);
    void ConsiderShadow(const BlobShadow& shadow);
    void Add(const MaterialPtr& material, DrawCall call);
    void Arrange(std::vector<DrawCall>& calls, const std::vector<uint32_t>& indicesAsAdded);

    const Camera& camera;
    const Pose eye;
    const Frustum frustum;
    // A drawable may hand over a material made on the spot.
    std::vector<MaterialPtr> materialsInUse;
    // Of the drawable that is adding itself.
    float opaqueRank = 0;
    float blendedRank = 0;
};
