#include "content/models/kit/model_builder.h"
#include "content/models/weapons/gun_parts.h"
#include "content/models/weapons/weapons.h"

namespace {

using namespace palette;
using namespace gun_parts;

// Both hands close round a pistol's handle, the left over the right.
constexpr Vec3 PistolSupport{0, -.02f, -.03f};

// A square slide over a polymer frame.
void SculptServicePistol(ModelBuilder& m) {
    m.Box({.03f, .034f, .19f}, Charcoal).Chamfer(.006f).At(0, .07f, .06f);
    m.Box({.004f, .012f, .05f}, Slate).Row(4, {0, 0, .01f}).At(.016f, .072f, -.01f);
    m.Box({.027f, .02f, .15f}, Polymer).At(0, .045f, .055f);
    Barrel(m, {0, .07f, .15f}, .01f, .008f);
    Handle(m, .04f, .11f, Polymer);
    Trigger(m, .036f);
    IronSights(m, .087f, -.025f, .145f);
    m.Box({.031f, .006f, .09f}, Accent).At(0, .045f, .08f);
}

// The cylinder of six, a long barrel with its rib, and a wooden handle.
void SculptRevolver(ModelBuilder& m) {
    m.Cylinder(.028f, .05f, Steel, 6).Bevel(.005f).Pitch(90).At(0, .06f, .045f);
    m.Box({.026f, .05f, .06f}, Slate).Chamfer(.005f).At(0, .058f, -.005f);
    Barrel(m, {0, .072f, .07f}, .15f, .01f, Silver);
    m.Box({.008f, .014f, .15f}, Silver).At(0, .085f, .145f);
    m.Box({.012f, .01f, .012f}, Ink).At(0, .085f, -.04f);
    m.Box({.006f, .02f, .02f}, Ink).Pitch(-30).At(0, .09f, -.03f);
    Handle(m, .04f, .1f, Wood);
    m.Box({.032f, .1f, .02f}, Accent).Pitch(16).At(0, -.01f, .003f).Scale({1, .3f, 1});
    Trigger(m, .04f);
}

// A heavy slide with a triangular barrel: the large-calibre one.
void SculptHandCannon(ModelBuilder& m) {
    m.Box({.04f, .048f, .25f}, Silver).Chamfer(.01f).At(0, .075f, .085f);
    m.Box({.03f, .012f, .24f}, Steel).Taper(1, .7f).At(0, .103f, .09f);
    m.Box({.036f, .026f, .2f}, Charcoal).At(0, .042f, .075f);
    Barrel(m, {0, .07f, .21f}, .005f, .011f);
    Handle(m, .035f, .12f, Charcoal);
    Trigger(m, .03f);
    IronSights(m, .109f, -.03f, .2f);
    m.Box({.041f, .008f, .18f}, Accent).At(0, .058f, .085f);
}

}  // namespace

models::HeldModel models::ServicePistol() {
    return {"ServicePistol", Built<SculptServicePistol>(), {0, .07f, .16f}, PistolSupport};
}
models::HeldModel models::Revolver() {
    return {"Revolver", Built<SculptRevolver>(), {0, .072f, .22f}, PistolSupport};
}
models::HeldModel models::HandCannon() {
    return {"HandCannon", Built<SculptHandCannon>(), {0, .07f, .215f}, PistolSupport};
}
