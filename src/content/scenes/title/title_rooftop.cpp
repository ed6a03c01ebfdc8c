// The hero's tower. Its top is built to be seen from a few metres away, about the perch on its corner.
#include "content/models/buildings/fittings.h"
#include "content/models/buildings/skyline.h"
#include "content/models/props/roof_props.h"
#include "content/scenes/title/title_set.h"
#include "platform/physics/collider.h"
#include "platform/render/model.h"

using namespace palette;
using namespace facing;

namespace title {
namespace {

constexpr float Width = 14;
constexpr float PerchRadius = 1.15f;
constexpr float DeckLevel = -.75f;
// From the perch, which is the origin of everything here. The walls start at -.3, so the perch
// stands just inside the corner and its turret, 1.15 in radius, juts out over both streets.
constexpr Vec3 Middle{Width / 2 - .3f, 0, Width / 2 - .3f};
constexpr Color Walls = Lerp(Brick, Coral, .55f);
constexpr Color Stone = Lerp(Cream, Silver, .35f);

// A side of the roof, along x with the drop towards +z.
void AddParapet(ModelBuilder& m) {
    constexpr int Stones = 14;
    constexpr float Top = -.2f, Step = Width / Stones;
    const Outline cornice{{0, -1.5f}, {.12f, -1.5f}, {.14f, -1.2f}, {.36f, -1.05f}, {.36f, -.9f}, {0, -.8f}};
    // The outer face is at z = 0 and the wall reaches from -1.9 up to -.3. The coping stones start
    // at -.33, so they sink a little into it and leave no gap.
    m.Box({Width, 1.6f, .36f}, Walls).Open().At(0, Top - .9f, -.18f);
    m.Box({Step - .025f, .13f, .54f}, Stone)
        .Taper(1, .85f)
        .At(0, Top - .065f, -.18f)
        .Row(Stones, {Step, 0, 0});
    m.Profile(cornice, Width + .3f, Stone);
    for (int course = 0; course < 2; ++course) {
        // Odd bricks in two staggered courses, .3 apart sideways. They are .4 deep against the
        // wall's .36, so they stand out by .02 on both faces.
        m.Box({.36f, .11f, .4f}, course == 0 ? Brick : Coral)
            .Without(Down)
            .At(course * .3f - .15f, Top - .25f - course * .16f, -.18f)
            .Row(Stones - 2, {1.07f, 0, 0});
    }
}

void AddPerch(ModelBuilder& m) {
    constexpr float R = PerchRadius;
    const Outline turret{{.3f, -3},         {R - .2f, -1.7f}, {R - .05f, -1.5f},
                         {R - .05f, -1.1f}, {R - .16f, -1},   {R - .16f, -.36f},
                         {R, -.22f},        {R, -.05f},       {R - .05f, -.01f}};
    // Band 4 is the upright stretch between -1 and -.36, which takes the colour of the walls. The
    // top ends at -.01, so that the gold ring at 0 lies clear of it, level with the hero's feet.
    m.Lathe(turret, Stone).Band(4, Walls).Ends(Lerp(Slate, Steel, .6f));
    m.Box({.16f, .4f, .14f}, Stone).Taper(1.2f, 1.8f).At(0, -.45f, R - .15f).Around(8);
    m.Lathe({{R - .2f, 0}, {R - .29f, 0}}, Gold).Open();
}

void AddClutter(ModelBuilder& m) {
    m.Include(models::WaterTower()).Yaw(215).At(5.8f, 0, 10.5f);
    m.Include(models::RadioMast()).At(8.2f, 0, 9.6f);
    m.Include(models::StairHut(Cream)).Yaw(180).At(11, 0, 10);
    m.Include(models::Cooler()).Yaw(200).At(4.2f, 0, 4.8f);
    m.Include(models::Cooler()).Yaw(180).At(8, 0, 3);
    m.Include(models::SatelliteDish()).Yaw(240).At(6.3f, 0, 6);
    m.Include(models::VentPipe()).At(3.3f, 0, 7.4f).Row(2, {.5f, 0, .8f});
    m.Include(models::Planter()).Scale(.8f).At(4.2f, 0, 2.4f).Row(2, {2.2f, 0, 0});
}

void SculptRooftop(ModelBuilder& m) {
    constexpr int Storeys = 13;
    // Lowered by the height of the perch, which brings the foot of the tower down to street level.
    m.Group(fittings::GlazedBlock, Width, Storeys, Walls, Blue).At(Middle).At(0, -Perch.y, 0);
    // The side is moved out by half the width and repeated round the origin before the move to
    // Middle; the other way about, the four sides would circle the perch instead.
    m.Group(AddParapet).At(0, 0, Width / 2).Around(4).At(Middle);
    // Shows through as the joints between the slabs, which lie .02 higher: they are 1.36 wide and
    // 1.4 apart, and ten of them make up the width of 14.
    m.Panel(Vec2(Width), Slate).Pitch(-90).At(Middle).At(0, DeckLevel - .02f, 0);
    m.Panel(Vec2(1.36f), Steel)
        .Pitch(-90)
        .Row(10, {1.4f, 0, 0})
        .Row(10, {0, 0, 1.4f})
        .At(Middle)
        .At(0, DeckLevel, 0);
    AddPerch(m);
    // Lowered as a group, so heights in AddClutter count from the deck.
    m.Group(AddClutter).At(0, DeckLevel, 0);
}

}  // namespace

void BuildRooftop(Object& rooftop) {
    rooftop.SetLocalPosition(Perch).Add<Model>(Built<SculptRooftop>()).CastsShadow = true;
    // For the hero's shadow to fall on.
    rooftop.Add<BoxCollider>(Bounds{{-PerchRadius, -1, -PerchRadius}, {PerchRadius, 0, PerchRadius}});
}

}  // namespace title
