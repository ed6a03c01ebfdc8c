#include "content/models/creatures/flyer_gear.h"

#include "content/models/kit/model_builder.h"
#include "content/palette.h"

namespace {

using namespace palette;

void SculptDart(ModelBuilder& m) {
    m.Limb({0, 0, -.3f}, {0, 0, .22f}, {.08f, .08f}, Glow(Cyan), 6);
    m.Limb({0, 0, .22f}, {0, 0, .4f}, {.08f, .08f}, Glow(White), 6).Taper(0);
    for (float roll : {0.f, 120.f, 240.f})
        m.Box({.02f, .14f, .2f}, Orange).Taper(1, .3f).Lean({0, 0, .06f}).Roll(roll).At(0, .08f, -.24f);
}

void SculptArrow(ModelBuilder& m) {
    // Drawn from above, with the back of the model at the top: the extrusion is stood on its face.
    const Outline chevron{{0, -.8f}, {.6f, 0}, {.36f, 0}, {.36f, .8f}, {-.36f, .8f}, {-.36f, 0}, {-.6f, 0}};
    m.Extrude(chevron, .14f, Glow(Gold, .6f)).Chamfer(.03f).Pitch(90);
    m.Extrude(chevron, .04f, Glow(White)).Pitch(90).Scale({1.08f, 1, 1.08f}).At(0, -.06f, 0);
}

}  // namespace

ModelData models::FeatherDart() { return Built<SculptDart>(); }
ModelData models::QuestArrow() { return Built<SculptArrow>(); }
