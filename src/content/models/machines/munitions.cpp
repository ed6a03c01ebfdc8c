/*
 * Builds the missile along z, from its tail at -.45 to its nose at .45, in fixed palette colours.
 */
#include "content/models/machines/munitions.h"

#include "content/models/kit/model_builder.h"
#include "content/palette.h"

namespace {

using namespace palette;

void SculptEnemyMissile(ModelBuilder& m) {
    const Slices body{{-.45f, .12f, .12f}, {.25f, .14f, .14f}, {.45f, .02f, .02f}};
    m.Hull(body, Charcoal, 6).Band(1, Red);
    // `Pitch` turns the tapered top forwards: .36 wide behind, .144 in front.
    m.Box({.36f, .24f, .02f}, Red).Taper(.4f, 1).Pitch(90).At(0, 0, -.33f);
    m.Box({.02f, .36f, .24f}, Red).Taper(1, .4f).At(0, 0, -.33f);
    m.Disc(.06f, Glow(Orange), 6).Yaw(180).At(0, 0, -.455f);
}

}  // namespace

ModelData models::EnemyMissile() { return Built<SculptEnemyMissile>(); }
