/*
 * Sculpts the cut scenes' small props from boxes, cylinders and glowing panels, and makes the
 * tracer that guns spawn. Each Sculpt function lays out one model's parts around its own origin,
 * and the public functions pass it to Built for the model data. The tracer alone is a Template, as
 * it needs a body and a lifetime besides its model.
 */
#include "content/cutscenes/props.h"

#include "content/models/kit/model_builder.h"
#include "content/palette.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/model.h"
#include "platform/scene/spawn.h"

namespace cutscenes {
namespace {

constexpr float TracerLife = 1.2f;

void SculptScreen(ModelBuilder& m) {
    m.Cylinder(.05f, 1.3f, palette::Charcoal).At(0, 0, 0);
    m.Box({.7f, .06f, .5f}, palette::Charcoal).Bevel(.02f).At(0, .03f, 0);
    m.Box({1.5f, .95f, .08f}, palette::Ink).Bevel(.03f).At(0, 1.45f, 0);
    // The layers step forward so that none hides the next: the box's front is at .04, this panel
    // at .045, the blocks at .05 and the mark at .055.
    m.Panel({1.38f, .84f}, Glow(palette::Blue, .6f)).At(0, 1.45f, .045f);
    // The map: blocks in a grid, and the place marked in red.
    for (int x = 0; x < 4; ++x)
        for (int y = 0; y < 3; ++y)
            m.Panel({.22f, .17f}, Glow(palette::Cyan, .8f)).At(-.48f + .32f * x, 1.19f + .26f * y, .05f);
    m.Disc(.07f, Glow(palette::Red), 10).At(.18f, 1.58f, .055f);
}

void SculptCore(ModelBuilder& m) {
    m.Box({.7f, .12f, .7f}, palette::Steel).Bevel(.03f).At(0, .06f, 0);
    m.Cylinder(.22f, .7f, Glow(palette::Cyan), 8).At(0, .12f, 0);
    // The posts reach from .1 to .9, so their ends sink into both plates, which span 0 to .12 and
    // .82 to .92.
    for (int corner = 0; corner < 4; ++corner)
        m.Box({.06f, .8f, .06f}, palette::Slate).At(Euler(0, 45.f + 90 * corner, 0) * Vec3(0, .5f, .38f));
    m.Box({.7f, .1f, .7f}, palette::Steel).Bevel(.03f).At(0, .87f, 0);
}

void SculptCase(ModelBuilder& m) {
    m.Box({.56f, .38f, .14f}, palette::Silver).Bevel(.03f).At(0, 0, 0);
    m.Box({.57f, .03f, .15f}, palette::Steel).At(0, .06f, 0);
    m.Box({.16f, .04f, .04f}, palette::Charcoal).At(0, .21f, 0);
    m.Panel({.14f, .14f}, Glow(palette::Gold, .7f)).At(0, -.05f, .072f);
}

void SculptPhone(ModelBuilder& m) {
    m.Box({.07f, .14f, .015f}, palette::Charcoal).Bevel(.005f).At(0, 0, 0);
    m.Panel({.06f, .12f}, Glow(palette::Sky, .5f)).At(0, 0, .009f);
}

void SculptTracer(ModelBuilder& m) { m.Box({.06f, .06f, .9f}, Glow(palette::Gold)).At(0, 0, 0); }

}  // namespace

ModelData BriefingScreen() { return Built<SculptScreen>(); }
ModelData PowerCore() { return Built<SculptCore>(); }
ModelData CoinCase() { return Built<SculptCase>(); }
ModelData Phone() { return Built<SculptPhone>(); }

Template Tracer() {
    return Template("Tracer", [](Object& tracer) {
        tracer.Add<Model>(Built<SculptTracer>());
        tracer.Add<Rigidbody>().SetGravity(false);
        // The henchmen's guns fire on repeat, so without a lifetime the streaks would pile up.
        DestroyAfter(tracer, TracerLife);
    });
}

}  // namespace cutscenes
