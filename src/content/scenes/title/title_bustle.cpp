// All that keeps moving behind the title. Everything goes round a closed way, so it can run for ever.
#include "content/clips/kit/choreography.h"
#include "content/models/characters/gull.h"
#include "content/models/kit/built_once.h"
#include "content/models/props/landmarks.h"
#include "content/models/vehicles/far_traffic.h"
#include "content/palette.h"
#include "content/scenes/title/title_set.h"
#include "platform/animation/animator.h"
#include "platform/animation/controller_builder.h"
#include "platform/render/model.h"
#include "platform/sequence/timeline/timeline_director.h"
#include "platform/sequence/tweens.h"

using namespace palette;

namespace title {
namespace {

// The order matters: traffic cycles through all seven, but the big wheel's cabins use just the
// first four, gold to blue.
constexpr Color Paintwork[] = {Gold, Red, White, Blue, Orange, Mint, Coral};

// Clockwise round a rectangle of streets, in the right-hand lane; `share` of a lap ahead.
void AddCar(Object& bustle, Rect streets, float share, Color paintwork) {
    // `Speed` is in metres a second and `Lane` is the offset inward from the street's middle line.
    // `Bend` is how far before and after a corner the car starts and ends its turn.
    constexpr float Speed = 13, Lane = 3, Bend = 4, Size = 1.35f;
    const Vec2 low = streets.min * BlockPitch + Lane, high = streets.max * BlockPitch - Lane;
    // Side `n` leaves corner `n` with a yaw of 90 times `n`: first along +Z, then +X, -Z and -X.
    const Vec3 corners[] = {{low.x, 0, low.y}, {low.x, 0, high.y}, {high.x, 0, high.y}, {high.x, 0, low.y}};
    std::vector<MoveKey> lap;
    const auto driveTo = [&](Vec3 place, float yaw) {
        // Each key's time follows from the distance to the last one, so the speed is the same on
        // long sides, short sides and bends: 26 m take 2 s.
        const float time = lap.empty() ? 0 : lap.back().time + Distance(lap.back().position, place) / Speed;
        lap.push_back({time, place, {0, yaw, 0}});
    };
    // The fifth pass adds one key, at the place of the first, to close the loop. Its yaw is 360
    // and not 0, so the heading counts on through the last bend instead of swinging back from 270.
    for (int side = 0; side <= 4; ++side) {
        const Vec3 bend = Euler(0, 90.f * side, 0) * axis::Forward * Bend;
        driveTo(corners[side % 4] + bend, 90.f * side);
        if (side < 4) driveTo(corners[(side + 1) % 4] - bend, 90.f * side);
    }

    Object& car = bustle.AddChild("Car").SetLocalScale(Vec3(Size));
    car.Add<Model>(models::FarCar(paintwork)).VanishDistance = 280;
    auto& driver = car.Add<TimelineDirector>();
    driver.AtEnd = TimelineDirector::Ending::Loop;
    // Must come before `Duration` is read below, since the head start is a share of the whole lap.
    driver.Script.Move(car, lap);
    // It cannot seek until the stage is built.
    Tweens::Wait(driver, 0).Then(driver, &TimelineDirector::Seek, share * driver.Duration());
}

void AddTraffic(Object& bustle) {
    // Corners in blocks, then the number of cars. The first two rounds share the street at X 0 and
    // drive it in opposite directions, which makes it a two-way street.
    const std::pair<Rect, int> rounds[] = {
        {{{0, -4}, {1, 4}}, 16}, {{{-1, -4}, {0, 4}}, 16}, {{{-3, 1}, {-1, 3}}, 7}, {{{-2, 2}, {1, 4}}, 7}};
    // Counts on across the rounds, so that paint and spacing don't start afresh with each.
    int made = 0;
    for (const auto& [streets, cars] : rounds) {
        for (int car = 0; car < cars; ++car, ++made) {
            // 0, .25 or .5 of a gap, to break up the even spacing. The share stays below one lap:
            // at most 15.5 / 16.
            const float straggle = made % 3 * .25f;
            AddCar(bustle, streets, (car + straggle) / cars, Paintwork[made % std::size(Paintwork)]);
        }
    }
}

// `about` is a unit axis, and negating it reverses the turn. A whole turn ends where it began, so
// the loop has no visible jump.
void Spin(Object& object, Vec3 about, float seconds) {
    Tweens::Turn(object, about * 360.f, seconds).With(Ease::Linear).Loop();
}

// `bearing` is in degrees; `speed` is along the circle and not a rate of turn.
struct Circle {
    Vec3 center;
    float radius;
    float bearing;  // from the centre, at the start
    float speed;
};

// Clockwise.
Object& AddCircling(Object& bustle, const char* name, const ModelData& model, Circle circle) {
    // The pivot turns at the centre and carries the body round at arm's length. A lap takes the
    // circumference over the speed: the blimp's radius of 110 at 2.5 gives about 276 s.
    Object& pivot = bustle.AddChild(name).SetLocalPose({circle.center, Euler(0, circle.bearing, 0)});
    Spin(pivot, axis::Up, 2 * Pi * circle.radius / circle.speed);
    // A quarter turn from the arm points the nose along the path.
    Object& body = pivot.AddChild("Body").SetLocalPose({{0, 0, circle.radius}, Euler(0, 90, 0)});
    body.Add<Model>(model);
    return body;
}

// Two beats and a glide.
ClipPtr WingBeats() {
    // One clip, built on the first call, serves all the gulls.
    return BuiltOnce([] {
        const auto wings = [](float lift, float tipLift) {
            return poses::OnSide(poses::Both, Posture::Turn(bones::RightWing, {0, 0, lift}) +
                                                  Posture::Turn(bones::RightWingTip, {0, 0, tipLift}));
        };
        const Posture glide = wings(20, -28), up = wings(48, -14), down = wings(-24, -18);
        Choreography beats({models::Gull().skeleton}, Clip::Loop(2.4f));
        // The first and last keys are the same glide, so the loop closes smoothly.
        beats.Key(0, glide).Key(.1f, up).Key(.22f, down).Key(.34f, up).Key(.46f, down).Key(.6f, glide);
        return beats.Finish();
    });
}

void AddGulls(Object& bustle) {
    for (int gull = 0; gull < 6; ++gull) {
        // `gull * 5 % 6` yields 0, 5, 4, 3, 2, 1: each bird has its own height, and neighbours in
        // the count differ in radius too.
        const Circle circle{Perch + Vec3(-14, 1 + gull * 5 % 6, 36), 13.f + gull % 3 * 2, gull * 38.f, 5};
        // This replaces the rotation set by `AddCircling`, so the 90 is repeated beside the
        // banking roll of -20.
        Object& bird = AddCircling(bustle, "Gull", models::Gull(), circle).SetLocalEuler({0, 90, -20});
        // Slightly different rates, 1 to 1.35, keep the wings from beating in step.
        bird.Add<Animator>(Playing(WingBeats())).Speed = 1 + gull * .07f;
    }
}

// The cabins turn back as fast as the wheel turns on, and so hang level.
void BuildBigWheel(Object& stand) {
    constexpr float Seconds = 50;
    stand.Add<Model>(models::BigWheelStand());
    // Its origin is at the hub, so the spin turns it about its own middle.
    Object& wheel = stand.AddChild("Wheel").SetLocalPosition({0, models::BigWheelHubHeight, 0});
    wheel.Add<Model>(models::BigWheel());
    Spin(wheel, axis::Forward, Seconds);
    for (int spoke = 0; spoke < models::BigWheelSpokes; ++spoke) {
        const Quat turn = Euler(0, 0, 360.f * spoke / models::BigWheelSpokes);
        // The turn places the cabin on the rim but isn't given to it, so each starts upright.
        Object& cabin = wheel.AddChild("Cabin").SetLocalPosition(turn * axis::Up * models::BigWheelRadius);
        cabin.Add<Model>(models::BigWheelCabin(Paintwork[spoke % 4]));
        // Must keep the same `Seconds` as the wheel, or the cabins would slowly tip over.
        Spin(cabin, -axis::Forward, Seconds);
    }
}

}  // namespace

void BuildBustle(Object& bustle) {
    AddTraffic(bustle);
    AddGulls(bustle);
    bustle.AddChild("BigWheel", BuildBigWheel).SetLocalPose({Fairground, Euler(0, -12, 0)});
    AddCircling(bustle, "Blimp", models::Blimp(), {{-40, 125, 230}, 110, -20, 2.5f});
    AddCircling(bustle, "Yacht", models::Yacht(Orange), {{115, SeaLevel, -305}, 35, -30, 3});
    AddCircling(bustle, "Yacht", models::Yacht(Coral), {{-150, SeaLevel, 345}, 40, 120, 3});
    AddCircling(bustle, "Yacht", models::Yacht(Gold), {{-250, SeaLevel, 520}, 60, 0, 3.5f});
    AddCircling(bustle, "Yacht", models::Yacht(Red), {{-30, SeaLevel, 560}, 70, -20, 4});
}

}  // namespace title
