#include "content/wardrobe/masks.h"

#include "content/models/kit/model_builder.h"
#include "content/palette.h"
#include "platform/base/log.h"

namespace {

using namespace palette;

// The robot's face, about the point between its eyes: the visor ends a little in front of it, the muzzle
// reaches 0.1 m ahead and 0.09 m below, and the skull is 0.17 m to either side.

// A band of dark glass across the eyes in a gold frame, with one glowing slit and a lamp at each temple.
void SculptVisor(ModelBuilder& m) {
    const Outline frame = Symmetric({{0, -.06f}, {.2f, -.055f}, {.225f, .0f}, {.21f, .085f}, {0, .075f}});
    const Outline glass = Symmetric({{0, -.035f}, {.17f, -.032f}, {.19f, .005f}, {.18f, .055f}, {0, .05f}});
    m.Extrude(frame, .07f, Gold).Chamfer(.01f).At(0, .005f, .015f);
    m.Extrude(glass, .02f, Ink).At(0, .005f, .055f);
    m.Panel({.3f, .022f}, Glow(Red)).At(0, .012f, .066f);
    m.Cylinder(.035f, .05f, Slate, 6)
        .Inlay(facing::Up, .008f, Glow(Red))
        .Roll(-90)
        .At(.235f, .01f, -.01f)
        .Mirror();
}

// A steel mask over the muzzle with a grille in front and a filter on each cheek, held by a strap.
void SculptRespirator(ModelBuilder& m) {
    const Slices snout{{-.01f, .27f, .17f, -.1f}, {.08f, .24f, .16f, -.1f}, {.16f, .15f, .11f, -.105f}};
    m.Hull(snout, Steel, 6).Inlay(facing::Front, .02f, Charcoal).Chamfer(.015f);
    m.Box({.1f, .012f, .01f}, Slate).At(0, -.105f, .166f).Row(3, {0, .025f, 0});
    m.Cylinder(.055f, .07f, Charcoal, 8).Band(0, Lime).Pitch(90).Yaw(35).At(.15f, -.13f, .09f).Mirror();
    m.Disc(.038f, Glow(Lime, .5f), 8).Yaw(35).At(.175f, -.13f, .125f).Mirror();
    m.Box({.4f, .03f, .05f}, Ink).At(0, -.07f, -.05f);
}

// A red lacquered half-mask over the muzzle and cheeks, a black moustache and white teeth, and a golden
// crescent standing on the brow.
void SculptSamurai(ModelBuilder& m) {
    const Slices cheeks{{-.03f, .36f, .2f, -.09f}, {.07f, .3f, .18f, -.1f}, {.15f, .17f, .12f, -.11f}};
    m.Hull(cheeks, Red, 6).Band(0, Gold).Chamfer(.02f);
    m.Profile({{.1f, -.03f}, {.17f, -.06f}, {.13f, -.09f}, {.06f, -.06f}}, .05f, Ink)
        .At(.055f, -.04f, 0)
        .Mirror();
    m.Panel({.1f, .025f}, White).At(0, -.14f, .168f);
    const Outline crescent{{-.2f, .2f}, {-.1f, .06f}, {0, .02f}, {.1f, .06f},
                           {.2f, .2f},  {.08f, .1f},  {0, .08f}, {-.08f, .1f}};
    m.Extrude(crescent, .02f, Gold).At(0, .06f, .03f);
    m.Cylinder(.025f, .03f, Red, 6).Pitch(90).At(0, .1f, .03f);
}

// A violet wrestler's mask over the whole face: white rims round the eyes, gold flames up from them, and a
// white stripe over the brow.
void SculptLuchador(ModelBuilder& m) {
    const Outline face =
        Symmetric({{0, -.23f}, {.13f, -.2f}, {.21f, -.08f}, {.23f, .07f}, {.17f, .16f}, {0, .19f}});
    const Outline eye{{.025f, -.035f}, {.13f, -.04f}, {.165f, .02f}, {.12f, .055f}, {.03f, .02f}};
    const Outline rim{{.01f, -.05f}, {.145f, -.058f}, {.185f, .025f}, {.13f, .075f}, {.015f, .035f}};
    const Outline flame{{.03f, .04f}, {.17f, .06f}, {.2f, .18f}, {.14f, .11f}, {.12f, .16f}, {.07f, .08f}};
    m.Extrude(face, .06f, Violet).Chamfer(.015f).At(0, 0, .12f);
    // It wraps back over the sides and the top of the head, which the ears poke through.
    m.Box({.03f, .3f, .3f}, Violet).Taper(1, .8f).At(.2f, -.02f, -.04f).Mirror();
    m.Box({.4f, .03f, .36f}, Violet).Chamfer(.01f).At(0, .175f, -.07f);
    m.Box({.06f, .032f, .37f}, White).At(0, .18f, -.07f);
    m.Decal(rim, White).At(0, 0, .151f).Mirror();
    m.Decal(eye, Glow(Cyan)).At(0, 0, .153f).Mirror();
    m.Decal(flame, Gold).At(0, 0, .152f).Mirror();
    m.Decal(Symmetric({{0, .1f}, {.03f, .1f}, {.03f, .185f}, {0, .185f}}), White).At(0, 0, .152f);
    m.Decal(Symmetric({{0, -.2f}, {.06f, -.18f}, {.05f, -.12f}, {0, -.13f}}), Gold).At(0, 0, .152f);
}

}  // namespace

ModelData models::Mask(int place) {
    switch (place) {
        case 0: return Built<SculptVisor>();
        case 1: return Built<SculptRespirator>();
        case 2: return Built<SculptSamurai>();
        case 3: return Built<SculptLuchador>();
    }
    Log::Error("There is no mask {}", place);
    return Built<SculptVisor>();
}
