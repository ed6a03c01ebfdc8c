/*
 * Collects the pieces of a model and welds them into one mesh. A piece keeps its form and
 * placements until `Merged` asks for its vertices, which is why calls chained after an `Add` still
 * count. `Merge` does this early for the newest pieces and puts one ready mesh in their stead,
 * while `Finish` does it for them all.
 */
#include "content/models/kit/model_builder.h"

#include "content/models/kit/paired_bones.h"

namespace {

// Cool, like all shade in the city.
constexpr Color GroundShade{.74f, .76f, .86f};

class ReadyMesh : public Placement {
public:
    explicit ReadyMesh(Mesh mesh) : mesh(std::move(mesh)) {}

private:
    Mesh Form() const override { return mesh; }

    Mesh mesh;
};

// The larger of height and glow decides: halfway up, the shade is halfway to white, while a fully
// glowing vertex keeps its colour even on the ground.
void Darken(Vertex& vertex, float height) {
    const Color shade =
        Lerp(GroundShade, colors::White, std::max(vertex.position.y / height, vertex.glow / 255.f));
    for (int channel = 0; channel < 3; ++channel) vertex.color[channel] *= shade.Channels()[channel];
}

}  // namespace

Shape& ModelBuilder::Add(std::vector<Polygon> sections, Paint paint, const Mat4& frame) {
    pieces.push_back(std::make_unique<Shape>(std::move(sections), paint, bone, frame));
    return static_cast<Shape&>(*pieces.back());
}

Placement& ModelBuilder::Add(Mesh mesh) {
    return *pieces.emplace_back(std::make_unique<ReadyMesh>(std::move(mesh)));
}

Placement& ModelBuilder::Merge(size_t firstPiece) {
    Mesh merged = Merged(firstPiece);
    // This destroys the merged pieces, so references to them from inside the group must not be
    // used afterwards.
    pieces.resize(firstPiece);
    return Add(std::move(merged));
}

Placement& ModelBuilder::Include(const ModelData& model) {
    Mesh mesh = *model.mesh;
    // The included model's bone numbers belong to its own skeleton and would mean other bones
    // here.
    for (Vertex& vertex : mesh.vertices) vertex.bone = bone;
    return Add(std::move(mesh));
}

Vec3 ModelBuilder::Bone(std::string_view name) {
    if (!skeleton) throw std::logic_error("a model names a bone before it has a skeleton");
    bone = BoneIndex(*skeleton, name);
    return skeleton->bones[bone].joint;
}

Mesh ModelBuilder::Merged(size_t firstPiece) const {
    Mesh mesh;
    for (size_t i = firstPiece; i < pieces.size(); ++i) pieces[i]->AppendTo(mesh, skeleton.get());
    return mesh;
}

ModelData ModelBuilder::Finish() const {
    Mesh mesh = Merged(0);
    if (shadeHeight > 0) {
        for (Vertex& vertex : mesh.vertices) Darken(vertex, shadeHeight);
    }
    return {.mesh = std::make_shared<const Mesh>(std::move(mesh)), .skeleton = skeleton, .shadow = shadow};
}
