/*
 * Turns the drawables that one camera can see into two sorted lists of draw calls. The constructor
 * walks the subject's tree or the running drawables, and `Consider` culls each and sets its two
 * ranks. The drawable's own `Draw` then calls back into `AddTriangles` and `AddMesh`, whose calls
 * take the ranks set at that moment. Once all are in, `Arrange` sorts each list and rebuilds the
 * loose indices in drawing order.
 */
#include "platform/render/draw_list.h"

#include "platform/render/blob_shadow.h"

namespace {
const Material Plain;
}  // namespace

DrawList::DrawList(const Camera& camera)
    : camera(camera), eye(camera.Self().WorldPose()), frustum(camera.WorldToClip()) {
    if (camera.Subject) {
        for (const Ref<Drawable>& drawable : camera.Subject->GetAllInTree<Drawable>()) {
            if (drawable->IsEnabled()) Consider(*drawable);
        }
    } else {
        Drawable::Running().ForEach([&](const Drawable& drawable) { Consider(drawable); });
    }

    // Both passes read the old indices while they fill the emptied list anew. The vertices can
    // stay where they are, as the indices already count from the start of the whole list.
    const std::vector<uint32_t> indicesAsAdded = std::exchange(loose.indices, {});
    Arrange(opaque, indicesAsAdded);
    Arrange(blended, indicesAsAdded);
}

void DrawList::Consider(const Drawable& drawable) {
    const Layer layer = drawable.Self().GetLayer();
    if (!camera.Mask.Has(layer)) return;
    const Bounds bounds = drawable.WorldBounds();
    if (bounds.IsEmpty()) return;
    const float distance = bounds.DistanceTo(eye.position);
    if (distance > std::min(drawable.VanishDistance, camera.CullDistance(layer))) return;
    // Comes before the frustum test, as a shadow can be in view when its caster is not, and before
    // the ranks are set, as it overwrites `blendedRank`.
    if (drawable.ShadowSize != Vec2(0) && !camera.Subject) ConsiderShadow(BlobShadow(drawable, bounds));
    if (!frustum.Touches(bounds)) return;

    // Its size counts too, or a sea that reaches under the camera would come first and be painted over.
    opaqueRank = distance + Length(bounds.Size()) / 2;
    // Negated depth along the view: something 10 ahead ranks -10 and is drawn before something 2
    // ahead.
    blendedRank = -Dot(bounds.Center() - eye.position, eye.rotation * axis::Forward);
    Guarded(&drawable, [&] { drawable.Draw(*this); });
}

// Shadows lie on the ground, so they come before all else that is blended.
void DrawList::ConsiderShadow(const BlobShadow& shadow) {
    blendedRank = -Infinity;
    if (frustum.Touches(shadow.Reach())) shadow.Draw(*this);
}

void DrawList::AddTriangles(const MaterialPtr& material, std::span<const Vertex> vertices,
                            std::span<const uint32_t> indices) {
    if (indices.empty()) return;
    Add(material, {.first = loose.indices.size(), .count = indices.size()});
    // Indices arrive counted from the caller's first vertex. With 4 vertices already here, 0, 1, 2
    // become 4, 5, 6, so the new vertices must be appended after this.
    for (uint32_t index : indices) loose.indices.push_back(loose.vertices.size() + index);
    loose.vertices.insert(loose.vertices.end(), vertices.begin(), vertices.end());
}

void DrawList::AddMesh(const MaterialPtr& material, const MeshPtr& mesh, std::span<const Mat4> matrices,
                       const Tinting& tinting) {
    if (!mesh || tinting.tint.a <= 0) return;
    Add(material, {.tinting = tinting, .mesh = mesh, .first = placements.size(), .count = matrices.size()});
    placements.insert(placements.end(), matrices.begin(), matrices.end());
}

void DrawList::Add(const MaterialPtr& material, DrawCall call) {
    // The call holds a bare pointer, so the list has to keep the material alive.
    if (material) materialsInUse.push_back(material);
    call.material = material ? material.get() : &Plain;
    const bool fading = call.material->blend == Blend::Opaque && call.tinting.tint.a < 1;
    call.blend = fading ? Blend::Alpha : call.material->blend;
    call.rank = call.blend == Blend::Opaque ? opaqueRank : blendedRank;
    (call.blend == Blend::Opaque ? opaque : blended).push_back(std::move(call));
}

// Loose triangles that end up side by side with one material become one call.
void DrawList::Arrange(std::vector<DrawCall>& calls, const std::vector<uint32_t>& indicesAsAdded) {
    // Stable, so that calls of equal rank, such as those of one drawable, stay in the order added.
    std::ranges::stable_sort(calls, {}, &DrawCall::rank);
    std::vector<DrawCall> joined;
    for (DrawCall& call : calls) {
        if (!call.mesh) {
            const auto indices = std::span(indicesAsAdded).subspan(call.first, call.count);
            call.first = loose.indices.size();
            loose.indices.insert(loose.indices.end(), indices.begin(), indices.end());
            if (!joined.empty() && !joined.back().mesh && joined.back().material == call.material) {
                // The indices were just copied end to end, so a longer count covers both: 6 and 3
                // become one call of 9.
                joined.back().count += call.count;
                continue;
            }
        }
        joined.push_back(std::move(call));
    }
    calls = std::move(joined);
}
