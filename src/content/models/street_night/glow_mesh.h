// Light that is painted rather than cast, for the night street's own files: soft patches that add their
// colour to whatever lies behind them, brightest in the middle and gone at the rim. A lamp's pool on the
// road, the halo round a sign, the beam under a lamp. They all share one additive material, so that a batch
// draws the whole street's glow in a call or two.
#pragma once

#include "platform/math/rotation.h"
#include "platform/render/model_data.h"

namespace street_night {

class GlowMesh {
public:
    // Lying flat at `middle`, facing up, `radius` across by `depth` deep.
    GlowMesh& Pool(Vec3 middle, Vec2 radii, Color color);
    // Standing upright at `middle`, facing +z.
    GlowMesh& Halo(Vec3 middle, Vec2 radii, Color color);
    // A cone down from `top`, bright there and gone at its foot.
    GlowMesh& Beam(Vec3 top, Vec3 foot, float footRadius, Color color);
    // A rectangle of even light that fades out over `edge` all round, standing upright and facing +z.
    GlowMesh& Panel(Vec3 middle, Vec2 size, float edge, Color color);

    // `alpha` is strength: a glow adds its colour times it.
    ModelData Finish() const;

private:
    uint32_t Add(Vec3 position, Color color);
    void Ellipse(Vec3 middle, Vec3 across, Vec3 up, Color color);

    Mesh mesh;
};

}  // namespace street_night
