#include "content/models/kit/model_builder.h"
#include "content/models/weapons/gun_parts.h"
#include "content/models/weapons/weapons.h"

namespace {

using namespace palette;
using gun_parts::Accent;
using gun_parts::Wood;

constexpr float KatanaBlade = .72f;
constexpr float BatLength = .8f;
constexpr float AxeHandle = .7f;

// A long, slightly curved blade, a round guard and a wrapped handle.
void SculptKatana(ModelBuilder& m) {
    const Outline blade{{0, -.012f},          {KatanaBlade * .6f, -.008f}, {KatanaBlade * .92f, .004f},
                        {KatanaBlade, .022f}, {KatanaBlade * .6f, .02f},   {0, .016f}};
    m.Profile(blade, .007f, Silver).Face(facing::Up, White).At(0, 0, .09f);
    m.Cylinder(.04f, .012f, Gold, 8).Pitch(90).At(0, 0, .08f);
    m.Box({.022f, .026f, .24f}, Ink).Chamfer(.005f).At(0, 0, -.04f);
    m.Box({.024f, .028f, .012f}, Accent).Row(5, {0, 0, .045f}).At(0, 0, -.04f);
    m.Box({.026f, .03f, .02f}, Gold).At(0, 0, -.165f);
}

// Thin at the handle, thick at the barrel, with its knob.
void SculptBaseballBat(ModelBuilder& m) {
    m.Lathe({{.017f, -.1f},
             {.015f, .05f},
             {.02f, .25f},
             {.033f, .5f},
             {.035f, BatLength - .12f},
             {.03f, BatLength - .1f}},
            Wood, 8)
        .Pitch(90);
    m.Cylinder(.026f, .015f, Wood.Shaded(.8f), 8).Pitch(90).At(0, 0, -.105f);
    m.Cylinder(.018f, .12f, Accent, 8).Pitch(90).At(0, 0, -.03f);
}

// A wooden handle and a red head: a wide blade with a bright edge on one side, a spike on the other.
void SculptFireAxe(ModelBuilder& m) {
    m.Box({.03f, .04f, AxeHandle}, Wood).Taper(.85f).Chamfer(.008f).At(0, 0, AxeHandle / 2 - .12f);
    m.Box({.032f, .042f, .1f}, Accent).At(0, 0, -.06f);
    // Side on: the spike above the handle's end, the blade below it.
    const Outline head{{-.03f, .03f},  {-.01f, .13f}, {.01f, .03f},    {.035f, .03f},
                       {.035f, -.03f}, {.08f, -.13f}, {-.065f, -.13f}, {-.035f, -.03f}};
    const Outline edge{{-.065f, -.13f}, {.08f, -.13f}, {.09f, -.165f}, {-.075f, -.165f}};
    m.Profile(head, .024f, Red).At(0, 0, AxeHandle - .17f);
    m.Profile(edge, .012f, Silver).At(0, 0, AxeHandle - .17f);
}

}  // namespace

models::HeldModel models::Katana() {
    return {"Katana", Built<SculptKatana>(), {0, 0, .09f + KatanaBlade}, {0, 0, -.11f}};
}
models::HeldModel models::BaseballBat() {
    return {"BaseballBat", Built<SculptBaseballBat>(), {0, 0, BatLength - .1f}, {0, 0, -.08f}};
}
models::HeldModel models::FireAxe() {
    return {"FireAxe", Built<SculptFireAxe>(), {0, -.1f, AxeHandle - .08f}, {0, 0, .1f}};
}
