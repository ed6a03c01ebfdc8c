/*
 * Describes each picture as plain data, two colours, a recipe for a posed model and a viewing
 * angle, and turns such a description into widgets. The recipe is run only when the portrait is
 * made, so describing a picture builds no objects. The widgets are stacked from back to front:
 * flat ground, sunburst, then the portrait as a sprite.
 */
#include "content/screens/adverts/artwork.h"

#include "content/clips/humanoid/poses.h"
#include "content/models/buildings/buildings.h"
#include "content/models/characters/enemy_robot.h"
#include "content/models/characters/robot.h"
#include "content/models/vehicles/car.h"
#include "content/screens/theme/sunburst.h"
#include "platform/render/model.h"
#include "platform/ui/image.h"

using namespace poses;

namespace {

// In widths of the subject.
constexpr float SunburstSize = 3.2f;
// Pixels to a canvas unit: enough for a large screen.
constexpr float PortraitDensity = 1.5f;

// The lambda copies the model and the posture, since it runs after this function has returned. The
// model has to be added first: the posture turns the subject's bones, which come with it.
Template Still(ModelData model, Posture posture = {}) {
    return [=](Object& subject) {
        subject.Add<Model>(model);
        posture.TurnBonesOf(subject);
    };
}

}  // namespace

Artwork artworks::Brute() {
    const Posture looming = Torso({.bend = 10}) + Head({.bend = -8}) +
                            Arm(Both, {.forward = 25, .out = 32, .elbow = 75}) +
                            Leg(Both, {.forward = 18, .out = 12, .knee = 30, .point = -12});
    // Multiplying the violet by itself deepens it before a quarter of ink is mixed in. The last
    // number is the yaw; the elevation is left at its default of 8.
    return {Lerp(palette::Violet * palette::Violet, palette::Ink, 0.25f),
            Lerp(palette::Violet, palette::White, 0.35f), Still(models::EnemyRobot(), looming), -22};
}

Artwork artworks::Leap() {
    const Posture leaping = Torso({.bend = -4, .twist = -12}) + Head({.bend = -6}) + Tail(25, 10) +
                            Arm(Right, {.forward = 20, .out = 140, .elbow = 20}) +
                            Arm(Left, {.forward = -20, .out = 30, .elbow = 95}) +
                            Leg(Right, {.forward = 75, .out = 14, .knee = 105, .point = 20}) +
                            Leg(Left, {.forward = -14, .out = 12, .knee = 20, .point = 35});
    // Mirroring swaps the sides, so the arm written as the raised right one goes up on the left,
    // and the left knee leads instead of the right.
    return {Lerp(palette::Orange, palette::Brick, 0.6f), palette::Gold,
            Still(models::Robot(), leaping.Mirrored()), 36};
}

Artwork artworks::Cruise() {
    return {Lerp(palette::Blue, palette::Ink, 0.35f), palette::Sky, Still(models::Car(palette::Gold)), -38,
            14};
}

Artwork artworks::Greeting() {
    const Posture waving = Head({.tilt = 7}) + Tail(-5, 50) + Leg(Both, {.out = 7}) +
                           Arm(Left, {.forward = 80, .across = -75, .elbow = 85}) +
                           Arm(Right, {.forward = -10, .out = 20, .elbow = 35});
    return {Lerp(palette::Teal, palette::Ink, 0.45f), Lerp(palette::Cyan, palette::Teal, 0.25f),
            Still(models::Robot(), waving), 18};
}

Artwork artworks::Storefront() { return {palette::Blue, palette::Sky, Still(models::Shop().model), 28, 14}; }

// The sunburst is sized from the width of `place` alone, so it spreads well past the stage: a
// place 146 wide gets one about 467 across. That is why a parent smaller than the screen needs a
// mask.
void AddArtwork(Object& parent, const Artwork& artwork, const theme::Place& place) {
    // The ground takes the touches over the whole parent, so none reach what lies beneath the
    // picture.
    AddWidget(parent, "Ground").Add<Image>(artwork.ground).BlocksTouches = true;
    Object& stage = theme::AddPlaced(parent, "Stage", place);

    theme::AddSunburst(stage, artwork.glow, {.size = Vec2(place.size.x * SunburstSize)});

    // The portrait is drawn at one and a half times its size on the canvas, so a place of 146 by
    // 146 gives 219 by 219 pixels.
    const PortraitOptions options{place.size * PortraitDensity, artwork.yaw, artwork.elevation};
    AddWidget(stage, "Subject").Add<Image>(Sprite(AddPortrait(stage, artwork.subject, options)));
}
