#include "platform/ui/world_canvas.h"

#include "platform/base/per_run.h"
#include "platform/ui/drawing/overlay_writer.h"
#include "platform/ui/widget_list.h"

namespace {

// Letters are drawn as finely as this, in pixels to a unit, however near the camera comes.
constexpr float Fineness = 1.5f;

// One for each texture, so that the renderer can draw many canvases at once.
struct CanvasMaterials {
    const MaterialPtr& For(const TexturePtr& texture) {
        const auto found = std::ranges::find(materials, texture, &Material::texture);
        if (found != materials.end()) return *found;
        std::erase_if(materials, [](const MaterialPtr& old) { return old->texture.use_count() == 1; });
        return materials.emplace_back(std::make_shared<Material>(Material{
            .texture = texture, .blend = Blend::Alpha, .lit = false, .fogged = false, .twoSided = true}));
    }

    std::vector<MaterialPtr> materials;
};

}  // namespace

WorldCanvas::WorldCanvas(Vec2 size) : Size(size) { BecomeRootOf(*this); }

Bounds WorldCanvas::WorldBounds() const {
    return Bounds::Around(Position(), Vec3(Length(Size * Vec2(Self().WorldScale())) / UnitsPerMetre));
}

void WorldCanvas::Draw(DrawQueue& queue) const {
    // No pixel grid to keep to, hence no scale at which a widget is at rest.
    OverlayWriter writer({Vec2(-Infinity), Vec2(Infinity)}, 0);
    WidgetList(Self(), RootFrame().ScaledAboutCenter(Fineness)).Draw(writer);

    const Quat rotation = FacesCamera ? queue.Eye().rotation : Self().Rotation();
    const Mat4 toWorld = Compose(Position(), rotation, Self().WorldScale() / (UnitsPerMetre * Fineness));
    std::vector<Vertex> vertices;
    for (const OverlayBatch& batch : writer.Finish()) {
        vertices.clear();
        for (const auto& [position, uv, color] : batch.vertices) {
            vertices.push_back(
                {.position = TransformPoint(toWorld, {position - Size / 2.f, 0}), .uv = uv, .color = color});
        }
        queue.AddTriangles(PerRun<CanvasMaterials>().For(batch.texture), vertices, batch.indices);
    }
}
