/*
 * Adds shared gun pieces to whatever model is being sculpted, with the fist near the origin and
 * the bore along +z; heights are passed in, so that each gun can line the pieces up with its own
 * body.
 */
#include "content/models/weapons/gun_parts.h"

namespace gun_parts {

using namespace palette;

// Leans back at its foot, as a hand holds it.
constexpr float HandleRake = 16;

void Handle(ModelBuilder& m, float top, float length, Paint paint) {
    // Pitched about its middle, so the top leans forwards as the foot goes back.
    m.Box({.03f, length, .045f}, paint)
        .Taper(.95f, 1.15f)
        .Chamfer(.008f)
        .Pitch(HandleRake)
        .At(0, top - length / 2, -.01f);
}

void Barrel(ModelBuilder& m, Vec3 from, float length, float radius, Paint paint) {
    m.Cylinder(radius, length, paint, 6).Pitch(90).At(from + Vec3(0, 0, length / 2));
    // The ring's front is flush with the barrel's end, so `length` stays the true reach.
    m.Cylinder(radius * 1.3f, .02f, Slate, 6).Pitch(90).At(from + Vec3(0, 0, length - .01f));
}

void Trigger(ModelBuilder& m, float top) {
    // One closed strip, out along the outer edge and back along the inner, which leaves room for
    // the trigger.
    const Outline guard{{.005f, top},         {.07f, top},          {.07f, top - .012f},
                        {.055f, top - .045f}, {.01f, top - .045f},  {.01f, top - .037f},
                        {.05f, top - .037f},  {.062f, top - .012f}, {.005f, top - .012f}};
    m.Profile(guard, .01f, Ink);
    m.Box({.006f, .03f, .008f}, Steel).Pitch(-15).At(0, top - .02f, .035f);
}

void IronSights(ModelBuilder& m, float y, float rear, float front) {
    m.Box({.022f, .014f, .012f}, Ink).On(0, y, rear);
    m.Box({.006f, .016f, .01f}, Accent).On(0, y, front);
}

void Stock(ModelBuilder& m, float y, float length, Paint paint) {
    const Outline side{{-.04f, y + .025f},   {-length, y + .01f},        {-length - .015f, y - .1f},
                       {-length, y - .135f}, {-length + .06f, y - .12f}, {-.1f, y - .05f},
                       {-.05f, y - .04f}};
    m.Profile(side, .04f, paint).Chamfer(.008f);
    m.Box({.046f, .13f, .018f}, Ink).At(0, y - .06f, -length - .012f);
}

}  // namespace gun_parts
