// The showroom's studio: where it stands, how its camera frames the models, its floor, backdrop and light,
// the moods that the shop's stage animator switches between, and its two effects. `AddShowroom` puts the
// models on it.
#pragma once

#include "platform/animation/animator.h"
#include "platform/math/color.h"
#include "platform/render/model_data.h"
#include "platform/render/sky.h"
#include "platform/scene/object.h"

namespace showroom {

// Two kilometres under the city's ground, far out of any scene's way.
inline constexpr Vec3 StagePlace{0, -2000, 0};

// The camera, in the stage's space. The robot stands on the origin facing +z, the camera in front of it. A
// long lens keeps the figure narrow enough for the middle third of the screen, between the shop's panels.
inline constexpr float FieldOfView = 28;
inline constexpr Vec3 BodyEye{0, 1.35f, 6.4f};
inline constexpr Vec3 BodyLook{0, .98f, 0};
// The face pose looks at the face from a little above it, far enough back for the head and shoulders.
inline constexpr float FaceLookAbove = .14f;
inline constexpr Vec3 FaceEyeOffset{0, .08f, 2.7f};

// The turntable under the robot.
inline constexpr float TurntableRadius = .85f;
inline constexpr float TurntableHeight = .1f;
// The most that a form measures on its floating pad, and how far its middle stands below the point that the
// face pose looks at.
inline constexpr float FormPadBelowFace = .08f;
inline constexpr float FormPadRadius = .4f;
inline constexpr float FormSpan = .66f;

// Where a purchase bursts: before the robot's chest, towards the camera.
inline constexpr Vec3 PurchaseBurstPlace{0, 1.2f, .6f};

// What the camera shows beyond the backdrop; it never should.
inline constexpr Color BackdropBase = Color::Hex(0x0E1424);

ModelData TurntableDisc();
ModelData FormPad();

// The floor and the backdrop, in every mood.
void AddStudio(Object& stage);
// The stage's animator: its triggers "T1" to "T6" each bring in a mood of the backdrop. It runs in real time.
Ref<Animator> AddMoods(Object& stage);
// A warm key from the camera's left and a cool light from above that rims the figure's edges.
Sky StudioSky(Sky base);

// Twinkles rising round the turntable, once each time that its object is shown.
void SelectionSparkle(Object& object);
// Confetti and stars, once, and then the object is gone.
Template PurchaseBurst();

}  // namespace showroom
