/*
 * Composes the hero from flat layers under one widget: streaks of wind, two flames and, last and
 * so on top, a portrait of the posed model. The flames are painted sprites, set where the
 * portrait's camera sees the jets, so the studio must be built before them. Movement comes from
 * functions of the elapsed seconds, which keep no state between frames; the bobbing sits on the
 * parent and carries the layers together.
 */
#include "content/screens/loading/flying_hero.h"

#include "content/clips/humanoid/poses.h"
#include "content/clips/humanoid/showing_off.h"
#include "content/models/characters/humanoid.h"
#include "content/models/characters/robot.h"
#include "content/screens/theme/flourish.h"
#include "platform/math/random.h"
#include "platform/render/camera.h"
#include "platform/render/model.h"
#include "platform/render/portrait.h"
#include "platform/ui/image.h"

using namespace theme;

namespace {

constexpr Vec2 Size{720, 480};
constexpr float PixelsPerUnit = 1.5f;
constexpr Vec2 FlameSize{470, 74};
// In the chest's space: down, and out from the back, or the body would hide the flames.
constexpr Vec3 JetLine{0, -1, -0.3f};

void BuildFlier(Object& hero) {
    using namespace poses;
    hero.Add<Model>(models::Robot());
    // Climbing, with the far arm ahead, which leaves the face clear and turned to the camera.
    const Posture flight = Soaring().Mirrored() + Hips({.bend = -6}) + Head({.bend = 6, .twist = 16}) +
                           Tail(18) + Leg(Right, {.forward = -38, .knee = -56}) +
                           Leg(Left, {.forward = 52, .knee = 72});
    flight.TurnBonesOf(hero);
}

// It points right, from its root at the left.
void PaintFlame(Painter& painter) {
    // The outline runs from the tip along one side to the root and back along the other. Squaring
    // gathers the points at the blunt root, where the curve is sharpest. For i = 12, `along` is
    // 0.25 and `across` about 0.47 at width 0.95, so the point lies at 0.97 of the height, still
    // inside the sprite. The loop stops short of `Points`, which would repeat the tip.
    constexpr int Points = 24;
    const auto tongue = [&](float length, float width, Color root, Color tip) {
        std::vector<Vec2> outline;
        for (int i = -Points; i < Points; ++i) {
            const float along = std::pow(std::abs(i) / float(Points), 2.f);
            const float across = Sign(i) * std::pow(along, 0.3f) * (1 - along) * width;
            outline.push_back(Vec2(along * length, 0.5f + across) * FlameSize);
        }
        painter.Polygon(outline, Brush::Linear({}, {length * FlameSize.x, 0}, root, tip));
    };
    // From the outside in, as a later tongue covers the one before.
    tongue(1, 0.95f, Lerp(palette::Teal, palette::Cyan, 0.5f), palette::Cyan.WithAlpha(0.15f));
    tongue(0.7f, 0.7f, palette::Cyan, palette::Cyan.WithAlpha(0.7f));
    tongue(0.42f, 0.42f, colors::White, colors::White);
}

// Where the portrait shows the mouth of that jet, and along its line.
void AddFlame(Object& flier, const Object& studio, float side) {
    static const Sprite flame = Sprite::PaintWhenShown(FlameSize, PaintFlame);
    // Takes a point from the chest's space through the world to the camera's viewport, then to
    // units of the picture: a viewport point of (0.5, 0.5) becomes (360, 240). `side` mirrors x,
    // so one constant serves both jets.
    const auto seen = [&](Vec3 fromChest) {
        const Vec3 point = studio.Find(bones::Chest)->PointToWorld(fromChest * Vec3(side, 1, 1));
        return Vec2(studio.GetInTree<Camera>()->WorldToViewport(point)) * Size;
    };
    const Vec2 mouth = seen(models::RobotJet);
    const Vec2 line = seen(models::RobotJet + JetLine) - mouth;

    Object& object = AddPlaced(flier, "Flame", {anchor::BottomLeft, mouth}, FlameSize);
    // With the pivot at the flame's root, turning and stretching leave it on the jet's mouth.
    Widget::Of(object).SetPivot(anchor::Left);
    object.SetLocalEuler({0, 0, Degrees(std::atan2(line.y, line.x))}).Add<Image>(flame);
    object.Add<Flourish>([side](float seconds) {
        return Look{.scale{1 + 0.07f * Wave(seconds, 0.13f) + 0.06f * side * Wave(seconds, 0.31f), 1}};
    });
}

void AddWind(Object& flier) {
    constexpr int Streaks = 7;
    constexpr float Climb = 13, Travel = 1300;
    Object& wind = AddWidget(flier, "Wind").Self().SetLocalEuler({0, 0, Climb});
    static const Sprite line = Sprite::Paint({120, 6}, [](Painter& painter) {
        const Brush fading = Brush::Linear({}, {120, 0}, palette::White, palette::White.WithAlpha(0));
        painter.Box(Margins(1).Inside(painter.Area()), fading, 2);
    });
    // The fixed seed gives the same streaks on every run.
    RandomSource chance(5);
    for (int i = 0; i < Streaks; ++i) {
        const Place lane{{0.5f, Lerp(0.15f, 0.85f, i / (Streaks - 1.f))}};
        Object& streak = AddPlaced(wind, "Streak", lane, {chance.Range(120.f, 240.f), 6});
        streak.Add<Image>(line);
        streak.Add<Flourish>([lead = chance.Value(), period = chance.Range(0.8f, 1.4f)](float seconds) {
            // `way` goes from 0 to 1 and starts over, taking the streak from 520 to -780. The sine
            // makes it invisible at both ends, which hides the jump back.
            const float way = Repeat(lead + seconds / period, 1);
            return Look{.shift{(0.4f - way) * Travel, 0}, .alpha = 0.7f * std::sin(way * Pi)};
        });
    }
}

Look Bobbing(float seconds) {
    return {.shift{14 * Wave(seconds, 4.3f), 12 * Wave(seconds, 2.4f)},
            .turn = 2 * Wave(seconds + 0.6f, 2.4f)};
}

}  // namespace

void AddFlyingHero(Object& parent, const Place& place) {
    Object& flier = AddPlaced(parent, "Hero", place, Size);
    flier.Add<Flourish>(Bobbing, Flourish::Since::Launch);
    AddWind(flier);
    Object& studio = flier.AddChild("Studio");
    const TexturePtr portrait =
        AddPortrait(studio, BuildFlier, {.size = IVec2(Size * PixelsPerUnit), .yaw = 68, .elevation = 8});
    for (float side : {-1.f, 1.f}) AddFlame(flier, studio, side);
    AddWidget(flier, "Picture").Add<Image>(portrait);
}
