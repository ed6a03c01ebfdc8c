#include "content/screens/loading/flying_hero.h"

#include "content/clips/humanoid/poses.h"
#include "content/models/characters/humanoid.h"
#include "content/models/characters/robot.h"
#include "content/screens/theme/flourish.h"
#include "platform/render/camera.h"
#include "platform/render/model.h"
#include "platform/render/portrait.h"
#include "platform/ui/image.h"

using namespace theme;

namespace {

constexpr Vec2 Size{600, 450};
constexpr float PixelsPerUnit = 1.6f;
constexpr Vec2 FlameSize{300, 56};

void BuildFlier(Object& hero) {
    using namespace poses;
    hero.Add<Model>(models::Robot());
    const Posture flight = Hips({.bend = 62}) + Torso({.bend = -12, .twist = 14}) +
                           Head({.bend = -34, .twist = 14}) + Tail(-20) +
                           Arm(Left, {.forward = 158, .out = 8, .elbow = 8}) +
                           Arm(Right, {.forward = -22, .out = 22, .elbow = 70}) +
                           Leg(Left, {.forward = -8, .knee = 10, .point = 50}) +
                           Leg(Right, {.forward = 42, .out = 6, .knee = 84, .point = 40});
    for (const auto& [bone, turn] : flight.turns) hero.Find(bone)->SetLocalEuler(turn);
}

// It points right, from its root at the left.
void PaintFlame(Painter& painter) {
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
    tongue(1, 0.95f, palette::Teal.WithAlpha(0.9f), palette::Cyan.WithAlpha(0));
    tongue(0.7f, 0.7f, palette::Cyan, palette::Cyan.WithAlpha(0.4f));
    tongue(0.42f, 0.42f, colors::White, colors::White.WithAlpha(0.7f));
}

// Where the portrait shows the mouth of that jet, and along its line.
void AddFlame(Object& flier, const Object& studio, float side) {
    static const Sprite flame = Sprite::Paint(FlameSize, PaintFlame);
    const auto seen = [&](Vec3 fromChest) {
        const Vec3 point = studio.Find(bones::Chest)->PointToWorld(fromChest * Vec3(side, 1, 1));
        return Vec2(studio.GetInTree<Camera>()->WorldToViewport(point)) * Size;
    };
    const Vec2 mouth = seen(models::RobotJet);
    const Vec2 line = seen(models::RobotJet - axis::Up) - mouth;

    Object& object = AddPlaced(flier, "Flame", {anchor::BottomLeft, mouth}, FlameSize);
    Widget::Of(object).SetPivot(anchor::Left);
    object.SetLocalEuler({0, 0, Degrees(std::atan2(line.y, line.x))}).Add<Image>(flame);
    object.Add<Flourish>([side](float seconds) {
        return Look{.scale{1 + 0.07f * Wave(seconds, 0.13f) + 0.06f * side * Wave(seconds, 0.31f), 1}};
    });
}

Look Soaring(float seconds) {
    return {.shift{14 * Wave(seconds, 4.3f), 12 * Wave(seconds, 2.4f)},
            .turn = 2 * Wave(seconds + 0.6f, 2.4f)};
}

}  // namespace

void AddFlyingHero(Object& parent, const Place& place) {
    Object& flier = AddPlaced(parent, "Hero", place, Size);
    flier.Add<Flourish>(Soaring, Flourish::Since::Launch);
    Object& studio = flier.AddChild("Studio");
    const TexturePtr portrait =
        AddPortrait(studio, BuildFlier, {.size = IVec2(Size * PixelsPerUnit), .yaw = 62, .elevation = 8});
    for (float side : {-1.f, 1.f}) AddFlame(flier, studio, side);
    AddWidget(flier, "Picture").Add<Image>(portrait);
}
