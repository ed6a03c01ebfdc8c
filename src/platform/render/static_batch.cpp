/*
 * Welds models into meshes shared by things of the same material and map square, then hangs those
 * meshes under a parent as child models. `Add` transforms the vertices at once, so of the source
 * model only the material is kept, and `Build` moves the finished meshes out.
 */
#include "platform/render/static_batch.h"

#include "platform/base/log.h"
#include "platform/render/model.h"

void StaticBatch::Add(const ModelData& model, Vec3 position, Quat rotation, Vec3 scale) {
    if (!model.mesh || model.mesh->vertices.empty()) return Log::Error("a static batch was given no mesh");
    const Mat4 placement = Compose(position, rotation, scale);
    Mesh& welded = MeshFor(model.material, TransformPoint(placement, model.mesh->Extent().Center()));

    const size_t firstIndex = welded.indices.size();
    // The vertices are appended only after this loop, so the size is still where they will begin:
    // with 24 already there, index 3 becomes 27.
    for (uint32_t index : model.mesh->indices) welded.indices.push_back(welded.vertices.size() + index);
    // A mirroring scale, such as (-1, 1, 1), reverses the winding of triangles; swapping two
    // corners turns it back.
    const bool mirrored = scale.x * scale.y * scale.z < 0;
    for (size_t corner = firstIndex; mirrored && corner < welded.indices.size(); corner += 3) {
        std::swap(welded.indices[corner], welded.indices[corner + 1]);
    }

    for (Vertex vertex : model.mesh->vertices) {
        vertex.position = TransformPoint(placement, vertex.position);
        // Dividing by the scale keeps normals perpendicular on unevenly stretched surfaces.
        vertex.normal = rotation * Normalized(vertex.normal / scale);
        welded.vertices.push_back(vertex);
    }
}

void StaticBatch::Build(Object& parent) {
    for (auto& [square, chunks] : std::exchange(squares, {})) {
        for (Chunk& chunk : chunks) {
            chunk.mesh.vertices.shrink_to_fit();
            chunk.mesh.indices.shrink_to_fit();
            chunk.mesh.keptInGLAlone = true;
            auto& model = parent.AddChild("Chunk").Add<Model>(
                ModelData{std::make_shared<Mesh>(std::move(chunk.mesh)), chunk.material});
            model.VanishDistance = options.vanishDistance;
            model.CastsShadow = options.castsShadow;
        }
    }
}

Mesh& StaticBatch::MeshFor(const MaterialPtr& material, Vec3 place) {
    // Rounds down, not towards zero: with squares of 40, x = -5 falls in square -1, not 0.
    const glm::ivec3 square = glm::floor(place / options.squareSize);
    std::vector<Chunk>& chunks = squares[{square.x, square.z}];
    const auto found = std::ranges::find(chunks, material, &Chunk::material);
    return (found == chunks.end() ? chunks.emplace_back(material) : *found).mesh;
}
