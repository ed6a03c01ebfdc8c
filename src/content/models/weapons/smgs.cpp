/*
 * Sculpts three short guns and returns each with its name, muzzle and left-hand point. The
 * sculpting functions share one frame, with the grip at the origin and the barrel along +z, and
 * use common helpers for barrels, handles, triggers, sights and stocks. The returned points repeat
 * numbers from the sculpting, so the two have to be changed together.
 */
#include "content/models/kit/model_builder.h"
#include "content/models/weapons/gun_parts.h"
#include "content/models/weapons/weapons.h"

namespace {

using namespace palette;
using namespace gun_parts;

// A box with the magazine up through its handle, and a folded wire stock.
void SculptCompactSmg(ModelBuilder& m) {
    m.Box({.045f, .07f, .26f}, Charcoal).Chamfer(.01f).At(0, .075f, .06f);
    m.Box({.047f, .012f, .2f}, Accent).At(0, .06f, .06f);
    m.Box({.012f, .02f, .06f}, Slate).At(0, .118f, .03f);
    Barrel(m, {0, .075f, .19f}, .05f, .011f);
    Handle(m, .04f, .13f, Polymer);
    m.Box({.024f, .09f, .03f}, Slate).Pitch(16).At(0, -.1f, -.03f);
    Trigger(m, .04f);
    IronSights(m, .11f, -.04f, .16f);
    // The strut is .2 long about z -.17, so it ends at -.27, just where the butt plate below
    // stands.
    m.Box({.05f, .008f, .2f}, Steel).At(0, .045f, -.17f);
    m.Box({.05f, .05f, .008f}, Steel).At(0, .025f, -.27f);
}

// Round receiver, curved magazine ahead of the handle, a drum sight and a fat fore-end.
void SculptTacticalSmg(ModelBuilder& m) {
    m.Hull({{-.1f, .04f, .05f}, {.2f, .045f, .055f}, {.24f, .04f, .045f}}, Charcoal, 6).At(0, .075f, 0);
    m.Box({.05f, .05f, .12f}, Polymer).Taper(.85f).Chamfer(.012f).At(0, .06f, .18f);
    m.Cylinder(.014f, .03f, Ink, 6).Roll(90).At(0, .115f, -.06f);
    m.Box({.008f, .028f, .01f}, Accent).On(0, .1f, .2f);
    Barrel(m, {0, .075f, .24f}, .05f, .01f);
    Handle(m, .04f, .11f, Polymer);
    Trigger(m, .04f);
    // The magazine bends by a change of tilt, from 10 degrees in the upper box to 25 in the lower.
    m.Box({.022f, .08f, .035f}, Slate).Pitch(-10).At(0, .0f, .1f);
    m.Box({.022f, .07f, .035f}, Slate).Pitch(-25).At(0, -.07f, .115f);
    m.Box({.046f, .012f, .08f}, Accent).At(0, .055f, 0);
    Stock(m, .075f, .22f, Polymer);
}

// The gangster's gun: wooden stock and front grip, a drum underneath and a finned barrel.
void SculptDrumSmg(ModelBuilder& m) {
    m.Box({.042f, .06f, .26f}, Steel).Chamfer(.008f).At(0, .075f, .06f);
    m.Cylinder(.075f, .05f, Charcoal, 10).Bevel(.008f).Roll(90).At(0, -.015f, .08f);
    // The hub is .052 long against the drum's .05, so it shows by .001 on either side.
    m.Cylinder(.02f, .052f, Accent, 6).Roll(90).At(0, -.015f, .08f);
    m.Cylinder(.018f, .16f, Slate, 8).Band(0, Slate).Pitch(90).At(0, .08f, .27f);
    // The fins are .05 wide and the jacket only .036 across, so they stand out to its left and
    // right.
    m.Box({.05f, .012f, .012f}, Slate).Row(5, {0, 0, .025f}).At(0, .08f, .25f);
    Barrel(m, {0, .08f, .35f}, .03f, .009f);
    m.Box({.03f, .1f, .04f}, Wood).Chamfer(.008f).Pitch(-12).At(0, .0f, .24f);
    Handle(m, .04f, .11f, Wood);
    Trigger(m, .045f);
    IronSights(m, .105f, -.03f, .35f);
    Stock(m, .075f, .3f, Wood);
}

}  // namespace

models::HeldModel models::CompactSmg() {
    // The muzzle is the barrel's start plus its length: .19 + .05 = .24.
    return {"CompactSmg", Built<SculptCompactSmg>(), {0, .075f, .24f}, {0, .07f, .16f}};
}
models::HeldModel models::TacticalSmg() {
    // Likewise .24 + .05 = .29.
    return {"TacticalSmg", Built<SculptTacticalSmg>(), {0, .075f, .29f}, {0, .05f, .19f}};
}
models::HeldModel models::DrumSmg() {
    // Likewise .35 + .03 = .38. The left hand's z of .24 is that of the wooden front grip.
    return {"DrumSmg", Built<SculptDrumSmg>(), {0, .08f, .38f}, {0, -.01f, .24f}};
}
