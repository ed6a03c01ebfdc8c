/*
 * Builds the stage's static models, its mood animator, its light and its two particle effects. The
 * table `Moods` drives the backdrops from end to end: `AddStudio` makes one child of the stage for
 * each row, `MoodClip` switches those children by name, and `AddMoods` gives each clip a state and
 * a trigger. The names from `MoodName` are the only link between them, so both functions have to
 * be given the same stage. The floor's surface is at y = 0 and the backdrop stands behind the
 * table, at negative z.
 */
#include "content/shop/showroom_stage.h"

#include <array>
#include <string>

#include "content/effects/kit/effect.h"
#include "content/models/kit/model_builder.h"
#include "content/palette.h"
#include "core/layers.h"
#include "platform/animation/controller_builder.h"
#include "platform/physics/collider.h"
#include "platform/render/model.h"

namespace showroom {

namespace {

// A mood: the backdrop's colour at the top and at the floor, and the glow of the rings.
struct Mood {
    Color top, bottom, ring;
};
// A row's index fixes its names: row 0 is the child "Mood1" and answers "T1", row 5 is "Mood6" and
// answers "T6". Reordering the rows changes what a trigger shows, and row 0 is also the one in
// view before any trigger.
constexpr std::array<Mood, 6> Moods{{
    {Color::Hex(0x1B2A4A), Color::Hex(0x4C6FA8), palette::Cyan},    // night blue, the hero's own
    {Color::Hex(0x3A1E3F), Color::Hex(0xC76A5A), palette::Orange},  // sunset
    {Color::Hex(0x10302E), Color::Hex(0x3FA38F), palette::Mint},    // teal
    {Color::Hex(0x2E2A20), Color::Hex(0xC9A24E), palette::Gold},    // gold
    {Color::Hex(0x2A1E44), Color::Hex(0x8E72D4), palette::Violet},  // violet
    {Color::Hex(0x1E2024), Color::Hex(0x8A929E), palette::White},   // studio grey
}};
constexpr int Bands = 40;
constexpr float BackdropWidth = 22;
constexpr float BackdropTop = 7.5f;
// Both depths are measured from the table's centre: the backdrop stands at z = -4.5, and the floor
// runs on to z = 12, past the camera's eye at 6.4.
constexpr float BackdropDepth = 4.5f;
constexpr float FloorDepth = 12;

std::string MoodName(int mood) { return "Mood" + std::to_string(mood + 1); }

// Two stacked discs whose heights, .07 and .03, add up to `TurntableHeight`; the upper one is 4%
// narrower, which leaves a step at the rim.
void SculptTurntable(ModelBuilder& m) {
    m.Cylinder(TurntableRadius, TurntableHeight * .7f, palette::Slate, 40).On(0, 0, 0);
    m.Cylinder(TurntableRadius * .96f, TurntableHeight * .3f, palette::Charcoal, 40)
        .On(0, TurntableHeight * .7f, 0);
    // Studs round the rim, so that a turn reads.
    m.Box({.06f, .03f, .12f}, Glow(palette::Cyan, .8f))
        .At(0, TurntableHeight * .45f, TurntableRadius)
        .Around(16);
}

// The pad hangs below its origin: the slate disc starts .04 down and is .04 thick, so the origin
// lies on its upper surface.
void SculptPad(ModelBuilder& m) {
    m.Cylinder(FormPadRadius, .04f, palette::Slate, 32).On(0, -.04f, 0);
    m.Cylinder(FormPadRadius * .7f, .02f, Glow(palette::Cyan, .6f), 32).On(0, -.07f, 0);
    m.Shadow(FormPadRadius * 2, FormPadRadius * 2);
}

// Bands of colour from the floor to the top, in that mood, and a glowing ring on the floor round the table.
void SculptBackdrop(ModelBuilder& m, int mood) {
    const Mood& colours = Moods[mood];
    const float band = BackdropTop / Bands;
    for (int i = 0; i < Bands; ++i) {
        const float share = (i + .5f) / Bands;
        // Smoothstep keeps the colour near each end and puts most of the change in the middle: a
        // quarter of the way up gives .0625 * 2.5 = .16, not .25.
        const Color colour = Lerp(colours.bottom, colours.top, share * share * (3 - 2 * share));
        // Each panel is 2% taller than its band, so neighbours overlap and no gap shows between
        // them.
        m.Panel({BackdropWidth, band * 1.02f}, Glow(colour, .9f)).At(0, band * (i + .5f), -BackdropDepth);
    }
    // The ring is what the dark disc leaves uncovered: it reaches .91 and the glowing one .97. It
    // is also .002 taller, since two tops at one height would flicker.
    m.Cylinder(TurntableRadius + .12f, .01f, Glow(colours.ring, .9f), 40).On(0, 0, 0);
    m.Cylinder(TurntableRadius + .06f, .012f, palette::Ink, 40).On(0, 0, 0);
}

ModelData Backdrop(int mood) { return Built<SculptBackdrop>(mood); }

// The floor, darker towards the camera, so that the eye goes to the table.
void SculptFloor(ModelBuilder& m) {
    constexpr int Strips = 8;
    const float strip = (FloorDepth + BackdropDepth) / Strips;
    for (int i = 0; i < Strips; ++i) {
        // Dividing by `Strips - 1` gives the strip at the backdrop exactly the first colour and
        // the one nearest the camera exactly the last.
        const Color colour = Lerp(Color::Hex(0x3A4358), Color::Hex(0x141A28), float(i) / (Strips - 1));
        m.Box({BackdropWidth, .02f, strip * 1.01f}, colour).At(0, -.01f, -BackdropDepth + strip * (i + .5f));
    }
}

// The clip sets all the backdrops, not just its own, so a mood can follow any other without
// knowing which one was shown.
Clip MoodClip(int mood) {
    Clip clip = Clip::Once(.1f);
    for (int other = 0; other < int(Moods.size()); ++other)
        clip.Activate(MoodName(other), {{0, other == mood}});
    return clip;
}

}  // namespace

ModelData TurntableDisc() { return Built<SculptTurntable>(); }
ModelData FormPad() { return Built<SculptPad>(); }

void AddStudio(Object& stage) {
    Object& floor = stage.AddChild("Floor");
    floor.Add<Model>(Built<SculptFloor>());
    // One box serves all the strips: 4.5 + 12 = 16.5 deep and centred at z = 3.75, so it spans
    // -4.5 to 12 as they do.
    floor.Add<BoxCollider>(Vec3(BackdropWidth, .02f, FloorDepth + BackdropDepth),
                           Vec3(0, -.01f, (FloorDepth - BackdropDepth) / 2));
    for (int mood = 0; mood < int(Moods.size()); ++mood) {
        Object& backdrop = stage.AddChild(MoodName(mood));
        backdrop.Add<Model>(Backdrop(mood));
        if (mood > 0) backdrop.Hide();
    }
}

Ref<Animator> AddMoods(Object& stage) {
    // The controller depends on the table alone, not on `stage`, so nothing of one stage may be
    // captured here.
    const AnimatorControllerPtr controller = BuiltOnce([] {
        ControllerBuilder b;
        for (int mood = 0; mood < int(Moods.size()); ++mood) {
            // A cut, since a backdrop cannot be half shown.
            b.State(MoodName(mood), std::make_shared<const Clip>(MoodClip(mood)))
                .EnteredBy("T" + std::to_string(mood + 1))
                .Over(0);
        }
        return b.Build();
    });
    auto& animator = stage.Add<Animator>(controller);
    animator.Clock = Time::Base::Real;
    // The clips only switch children on and off; the stage itself has to stay at its place.
    animator.ApplyRootMotion = false;
    return animator;
}

// Only the three light colours are replaced; everything else in the sky comes from `base`.
Sky StudioSky(Sky base) {
    base.sunlight = Color(.62f, .44f, .26f);
    base.lightFromAbove = Color(.55f, .66f, .9f);
    base.lightFromBelow = Color(.3f, .3f, .38f);
    return base;
}

void SelectionSparkle(Object& object) {
    const ParticleRecipe ring{.look = effects::looks::GroundRing(),
                              .burst = 1,
                              .emitter = Emitter().At(effects::OffGround),
                              .local = true,
                              .life = .8f,
                              .size = TurntableRadius * 2.6f,
                              .sizeOverLife = effects::curves::Spread,
                              .color = palette::Cyan,
                              .opacity = effects::curves::Fade};
    // At 30 a second for .6 seconds this makes about 18 twinkles, and the last has faded by 1.9
    // seconds (.6 + 1.3).
    const ParticleRecipe twinkles{.look = effects::looks::Star(),
                                  .duration = .6f,
                                  .rate = 30,
                                  .emitter = Emitter::Ring(TurntableRadius, 0).At({0, .15f, 0}),
                                  .local = true,
                                  .life = {.8f, 1.3f},
                                  .speed = {1.2f, 2.2f},
                                  .size = {.12f, .24f},
                                  .spin = {0, 90},
                                  .sizeOverLife = effects::curves::Swell,
                                  .color = {{0, colors::White}, {.5f, palette::Cyan}}};
    effects::AddEffect(object, {ring, twinkles}).Clock = Time::Base::Real;
}

Template PurchaseBurst() {
    return {"PurchaseBurst", [](Object& object) {
                // The template sets the layer itself, so whoever spawns a burst need not.
                object.SetLayer(layers::Showroom);
                const ParticleRecipe stars{.look = effects::looks::Star(),
                                           .burst = 40,
                                           .emitter = Emitter::Sphere(.3f),
                                           .life = {.9f, 1.5f},
                                           .speed = {2, 4},
                                           .size = {.12f, .26f},
                                           .spin = {0, 180},
                                           .gravity = .35f,
                                           .sizeOverLife = effects::curves::Linger,
                                           .color = {{0, colors::White}, {.4f, palette::Gold}}};
                const ParticleRecipe flash{.look = effects::looks::Bang(),
                                           .burst = 1,
                                           .life = .3f,
                                           .size = 1.4f,
                                           .sizeOverLife = effects::curves::Spread,
                                           .color = effects::WhiteHot,
                                           .opacity = effects::curves::Linger};
                ParticleSystem& system = effects::AddEffect(object, {flash, stars});
                system.Clock = Time::Base::Real;
                // The object goes with its last star, so each purchase needs a new one made from
                // the template.
                system.Ending = WhenDone::Destroy;
            }};
}

}  // namespace showroom
