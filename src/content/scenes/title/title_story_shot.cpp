// The city at sunset, with the gang's robots grown as tall as its towers.
#include "content/clips/humanoid/showing_off.h"
#include "content/effects/energy.h"
#include "content/effects/impacts.h"
#include "content/models/characters/enemy_robot.h"
#include "content/scenes/title/title_cameras.h"
#include "content/scenes/title/title_set.h"
#include "platform/animation/animator.h"
#include "platform/animation/controller_builder.h"
#include "platform/render/model.h"
#include "platform/sequence/timeline/timeline_director.h"

namespace title {
namespace {

// The subject is the place of the first giant, so the camera sways round its feet but aims 36
// above them.
constexpr Framing View{{-60, 0, 120}, -3, 155, 38, 36};

struct Giant {
    Vec3 place;
    float yaw;
    float size;
    // The speed of its animation. Each giant has another, so that the three do not move in step.
    float pace;
};
constexpr Giant Giants[] = {
    {{-60, 0, 120}, 172, 42, 1}, {{-180, 0, 150}, 135, 36, .83f}, {{45, 0, 240}, 215, 40, 1.15f}};

constexpr Vec3 Fires[] = {{-105, 10, 145}, {-25, 10, 200}, {-215, 8, 260}, {75, 12, 200}};

// The size scales the whole robot about its place on the ground, while the animation keeps its own
// pace.
void AddGiant(Object& shot, const Giant& giant) {
    Object& robot = shot.AddChild("Giant").SetLocalPose({giant.place, Euler(0, giant.yaw, 0)});
    robot.SetLocalScale(Vec3(giant.size)).Add<Model>(models::EnemyRobot());
    robot.Add<Animator>(Playing(clips::Menace())).Speed = giant.pace;
}

// Each flares up in its turn.
void BuildFires(Object& fires) {
    constexpr float Pause = 2.6f;
    auto& director = fires.Add<TimelineDirector>();
    director.AtEnd = TimelineDirector::Ending::Loop;
    // Starting half a pause in keeps the rhythm even across the loop. The blasts come at 1.3, 3.9,
    // 6.5 and 9.1 s and the last lasts until 10.4 s, where the script starts again, so the next
    // blast is once more 2.6 s after the one before.
    float time = Pause / 2;
    for (Vec3 place : Fires) {
        fires.AddChild("Blaze", effects::Blaze).SetLocalPosition(place).SetLocalScale(Vec3(5));
        // The blaze is shown from the start, but the blast stays hidden until the script shows it.
        Object& blast = fires.AddHiddenChild("Blast", effects::Explosion);
        blast.SetLocalPosition(place).SetLocalScale(Vec3(5));
        director.Script.At(time, blast, &Object::Show).LastUntil(time + Pause / 2);
        time += Pause;
    }
}

}  // namespace

void BuildStoryShot(Object& shot) {
    for (const Giant& giant : Giants) AddGiant(shot, giant);
    shot.AddChild("Fires", BuildFires);
    AddDrift(shot, View);
}

}  // namespace title
