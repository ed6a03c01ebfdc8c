// Draws a mesh at its object: `atm.Add<Model>(models::Atm())`.
//
// With a skeleton, each bone becomes a descendant object of that name, and the mesh's pieces follow them; a
// hidden bone hides its pieces. A bone that is already there is shared, so several models on one object (a
// body, and wings with a material of their own) move as one.
#pragma once

#include <vector>

#include "platform/render/drawable.h"
#include "platform/render/model_data.h"

class Model : public Drawable {
public:
    explicit Model(ModelData data);

    // Multiplies the colours of this one model; an alpha below 1 fades it out.
    Color Tint;
    // Throws a long shadow in the sun, from where it stands when first drawn. Only for scenery that neither
    // moves nor comes and goes: each change among the casters costs some frames.
    bool CastsShadow = false;

    const MeshPtr& GetMesh() const { return data.mesh; }
    // It must be made for the same skeleton.
    void SetMesh(MeshPtr mesh);
    // Empty for plain, lit vertex colours.
    const MaterialPtr& GetMaterial() const { return data.material; }
    void SetMaterial(MaterialPtr material) { data.material = std::move(material); }

    const SkeletonPtr& GetSkeleton() const { return data.skeleton; }
    // In the skeleton's order.
    const std::vector<Ref<Object>>& Bones() const { return bones; }

    // Shows a hit: it takes on the colour at once, and loses it over that much game time.
    void Flash(Color color = colors::White, float seconds = 0.18f);
    // What is left of the flash now: clear once it is over.
    Color PresentFlash() const;

    Bounds WorldBounds() const override;
    void Draw(DrawQueue& queue) const override;
    // Those that are switched on and cast a shadow, for the renderer.
    static std::vector<Ref<const Model>> ShadowCasters();

    void OnEnable() override;
    void OnDisable() override;

private:
    void MakeBones();
    bool ShowsBone(size_t index) const;
    Mat4 BonePlacement(size_t index) const;

    ModelData data;
    std::vector<Ref<Object>> bones;
    // At rest, in the model's space: one for each bone, or one for all without a skeleton.
    std::vector<Bounds> extents;
    Color flashColor = colors::Clear;
    float flashSeconds = 0;
    double flashEnd = 0;
};
