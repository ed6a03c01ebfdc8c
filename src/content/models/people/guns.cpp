#include "content/models/kit/model_builder.h"
#include "content/models/people/people.h"
#include "content/palette.h"

// Guns lie along the fist as it hangs: the barrel points down, its top faces forwards, and the grip sits at
// the origin. Raising the arm ahead brings the barrel level.
namespace {

void SculptPistol(ModelBuilder& m) {
    m.Box({.03f, .05f, .11f}, palette::Ink).Pitch(-12).At(0, 0, .0f);
    m.Box({.036f, .2f, .05f}, palette::Charcoal).Chamfer(.01f).At(0, -.06f, .07f);
    m.Cylinder(.012f, .03f, palette::Slate, 6).At(0, -.175f, .07f);
}

void SculptRifle(ModelBuilder& m) {
    m.Box({.05f, .62f, .08f}, palette::Charcoal).Chamfer(.015f).At(0, -.2f, .07f);
    m.Cylinder(.016f, .22f, palette::Slate, 6).At(0, -.61f, .08f);
    m.Box({.045f, .26f, .1f}, palette::Brown).Taper(1, 1.4f).At(0, .22f, .05f);
    m.Box({.035f, .05f, .12f}, palette::Ink).Pitch(-12).At(0, 0, 0);
    m.Box({.03f, .12f, .05f}, palette::Ink).At(0, -.18f, .0f);
    m.Box({.03f, .14f, .04f}, palette::Ink).At(0, -.16f, .13f);
}

}  // namespace

ModelData models::Pistol() { return Built<SculptPistol>(); }
ModelData models::Rifle() { return Built<SculptRifle>(); }
