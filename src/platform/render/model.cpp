/*
 * Ties a mesh to objects in the scene and hands it to the draw queue. The constructor finds or
 * creates an object for each bone, then measures the mesh into one resting box per bone. Bounds
 * and drawing read the bone objects' matrices afresh on each call, so moving those objects is
 * enough to pose the model. Enabled models also sit in a per-run roster, from which the shadow
 * casters are picked.
 */
#include "platform/render/model.h"

#include "platform/base/log.h"
#include "platform/base/per_run.h"
#include "platform/base/time.h"
#include "platform/scene/object.h"

namespace {

Roster<Model>& Enabled() { return PerRun<Roster<Model>>(); }

Object& ChildNamed(Object& parent, const Bone& bone, Vec3 parentJoint) {
    for (Object* child : parent.Children()) {
        if (child->Name() == bone.name) return *child;
    }
    return parent.AddChild(bone.name).SetLocalPosition(bone.joint - parentJoint);
}

}  // namespace

Model::Model(ModelData from) : data(std::move(from)) {
    ShadowSize = data.shadow;
    // Bones come before the mesh, because `SetMesh` sizes its boxes and checks the vertices by the
    // number of bones.
    if (data.skeleton) MakeBones();
    SetMesh(data.mesh);
}

void Model::MakeBones() {
    const std::vector<Bone>& all = data.skeleton->bones;
    for (const Bone& bone : all) {
        // `bones.size()` is also the index of the bone at hand, so a valid parent is below it.
        // `std::ssize` keeps the comparison signed, which lets -1 pass.
        if (bones.size() == Skeleton::MostBones || bone.parent >= std::ssize(bones)) {
            return Log::Error("{}: bone {} is one too many, or comes before its parent", Self().Path(),
                              bone.name);
        }
        // Joints are in the model's space, but a child is placed relative to its parent: a joint
        // at height 1.5 under one at 1 gets a local height of 0.5.
        bones.push_back(bone.parent < 0 ? ChildNamed(Self(), bone, {})
                                        : ChildNamed(*bones[bone.parent], bone, all[bone.parent].joint));
    }
}

void Model::SetMesh(MeshPtr mesh) {
    data.mesh = std::move(mesh);
    // There is one box even without bones, as `WorldBounds` then reads `extents[0]`.
    extents.assign(std::max<size_t>(bones.size(), 1), {});
    if (!data.mesh) return;
    // Measured now, since the renderer may later free the vertices of a mesh kept in GL alone.
    for (const Vertex& vertex : data.mesh->vertices) {
        const size_t piece = bones.empty() ? 0 : vertex.bone;
        if (piece >= extents.size()) {
            Log::Error("{}: its mesh uses bone {}, which its skeleton lacks", Self().Path(), piece);
            // Drops the mesh and clears the boxes filled so far; the nested call ends at the check
            // for an empty mesh.
            return SetMesh({});
        }
        extents[piece].Include(vertex.position);
    }
}

void Model::Flash(Color color, float seconds) {
    flashColor = color;
    flashSeconds = seconds;
    flashEnd = Time::Now() + seconds;
}

Bounds Model::WorldBounds() const {
    if (bones.empty()) return extents[0].Transformed(Self().WorldMatrix());
    Bounds all;
    for (size_t i = 0; i < bones.size(); ++i) {
        if (!extents[i].IsEmpty() && ShowsBone(i)) all.Include(extents[i].Transformed(BonePlacement(i)));
    }
    return all;
}

void Model::Draw(DrawQueue& queue) const {
    const Tinting tinting{Tint, PresentFlash()};
    if (bones.empty())
        return queue.AddMesh(data.material, data.mesh, std::array{Self().WorldMatrix()}, tinting);

    // The pieces of a hidden bone shrink to a point.
    std::vector<Mat4> placements(bones.size(), Mat4(0));
    for (size_t i = 0; i < bones.size(); ++i) {
        if (ShowsBone(i)) placements[i] = BonePlacement(i);
    }
    queue.AddMesh(data.material, data.mesh, placements, tinting);
}

std::vector<Ref<const Model>> Model::ShadowCasters() {
    std::vector<Ref<const Model>> casters;
    Enabled().ForEach([&](const Model& model) {
        if (model.CastsShadow && model.data.mesh) casters.push_back(model);
    });
    return casters;
}

void Model::OnEnable() {
    Drawable::OnEnable();
    Enabled().Add(*this);
}

void Model::OnDisable() {
    Drawable::OnDisable();
    Enabled().Remove(*this);
}

// The model's own object may be hidden, as a camera's subject is; only the switches below it count.
bool Model::ShowsBone(size_t index) const {
    // A bone whose object is gone counts as hidden.
    const Object* bone = bones[index].Ptr();
    if (!bone || Self().IsActive()) return bone && bone->IsActive();
    const int parent = data.skeleton->bones[index].parent;
    return bone->IsShown() && (parent < 0 || ShowsBone(parent));
}

Mat4 Model::BonePlacement(size_t index) const {
    Mat4 placement = bones[index]->WorldMatrix();
    // Moves the joint to the origin before the bone's matrix applies. With a joint at height 1 and
    // its unturned bone at world height 1, the translation becomes 0, so a mesh at rest stays
    // where it was modelled.
    placement[3] = placement * Vec4(-data.skeleton->bones[index].joint, 1);
    return placement;
}

Color Model::PresentFlash() const {
    // Worked out from the clock, so nothing has to update it: with 0.09 of 0.18 seconds left, half
    // the alpha remains.
    return flashColor.WithAlpha(flashColor.a * InverseLerp(0, flashSeconds, flashEnd - Time::Now()));
}
