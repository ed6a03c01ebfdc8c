// The shots that star the hero: two portraits, and the flight that ends in a third.
#include "content/clips/humanoid/showing_off.h"
#include "content/effects/energy.h"
#include "content/effects/impacts.h"
#include "content/models/characters/robot.h"
#include "content/scenes/title/title_cameras.h"
#include "content/scenes/title/title_set.h"
#include "platform/animation/animator.h"
#include "platform/animation/bone_names.h"
#include "platform/animation/controller_builder.h"
#include "platform/audio/audio.h"
#include "platform/render/model.h"
#include "platform/sequence/timeline/timeline_director.h"
#include "platform/sequence/virtual_camera.h"

namespace title {
namespace {

constexpr Framing ConsentView{Perch, -14, 3.5f, 1.25f, 1.02f, -.52f};
constexpr Framing MenuView{Perch, 8, 3.9f, 1.35f, .98f, .34f};
constexpr Framing LandingView{Perch, 0, 3.7f, .75f, .5f, .12f};
constexpr Framing SplashView{Perch, 4, 4.5f, 1.3f, .78f, .36f};

// The splash's moments, in seconds.
constexpr float PullUp = 5.9f;
constexpr float Touchdown = 7.3f;
constexpr float Rise = 9.1f;
constexpr float Settled = 12;
constexpr float LandedYaw = 196;

Animator& AddHero(Object& shot, AnimatorControllerPtr controller, float yaw) {
    Object& hero = shot.AddChild("Hero").SetLocalPose({Perch, Euler(0, yaw, 0)});
    hero.Add<Model>(models::Robot());
    auto& animator = hero.Add<Animator>(std::move(controller));
    animator.ApplyRootMotion = false;
    return animator;
}

// A smooth way through places at times. It is under way already when the splash begins.
class Way {
public:
    Way(ClipKeys<Vec3> keys) : track(AsShares(std::move(keys)), Interpolation::Smooth, false) {}

    Vec3 operator()(float time) const { return track(ShareAt(time)); }

private:
    static float ShareAt(float time) { return InverseLerp(-1, Settled, time); }

    static ClipKeys<Vec3> AsShares(ClipKeys<Vec3> keys) {
        for (auto& key : keys) key.time = ShareAt(key.time);
        return keys;
    }

    Track track;
};

// A timeline goes straight from key to key, so a curve needs one for every frame.
template <class KeyAt>
auto Sampled(float seconds, KeyAt keyAt) {
    const int steps = std::lround(seconds * 60);
    std::vector<decltype(keyAt(0.f))> keys;
    for (int step = 0; step <= steps; ++step) keys.push_back(keyAt(seconds * step / steps));
    return keys;
}

// Up the avenue, up the face of the tower, over the top and down.
struct Flight {
    static constexpr float Hang = 6.85f;

    MoveKey Hero(float time) const {
        const float fall = InverseLerp(Hang, Touchdown, time);
        return {time, Lerp(place(time), Perch, fall * fall), attitude(time)};
    }

    // It rides with the hero, then lets go and glides in to wait at the perch.
    ShotKey Camera(float time) const {
        const ShotKey waiting = LandingView.Key();
        const float release = SmoothStep(InverseLerp(4.3f, Hang, time));
        const Vec3 eye = Lerp(place(time) + escort(time), waiting.eye, release);
        const Vec3 hero = Hero(time).position + axis::Up * .6f;
        const float tiltDown = SmoothStep(InverseLerp(Hang + .1f, Touchdown + .05f, time));
        const Vec3 look = Lerp(Normalized(hero - eye), Normalized(waiting.target - eye), tiltDown);
        return {time, eye + Shake(time - Touchdown), eye + look * LandingView.distance, Ease::Linear};
    }

    static Vec3 Shake(float since) {
        if (since < 0) return {};
        return Vec3(std::sin(47 * since), 2 * std::sin(36 * since), 0) * .06f * std::exp(-6 * since);
    }

    Way place{{{-1, {-3, 26, -235}},
               {.6f, {2, 28, -180}},
               {2, {-4, 24, -130}},
               {3.4f, {4, 27, -80}},
               {4.7f, {1, 35, -32}},
               {5.7f, {8, 47, 2}},
               {6.4f, Perch + Vec3(0, 4.2f, 0)},
               {Hang, Perch + Vec3(0, 4.8f, 0)}}};
    Way attitude{{{-1, {0, 0, -15}},
                  {.6f, {0, 0, 20}},
                  {2, {0, 0, -22}},
                  {2.7f, {0, 8, -10}},
                  {3.7f, {-5, -4, 365}},
                  {4.7f, {-14, 6, 345}},
                  {5.7f, {-35, 15, 360}},
                  {6.6f, {0, LandedYaw, 360}}}};
    // From the hero to the camera.
    Way escort{{{-1, {-1.2f, .9f, 3.6f}},
                {.8f, {-2.4f, 1, 2.6f}},
                {2, {-3.6f, 1.5f, -1.2f}},
                {3.2f, {-.8f, 2.1f, -5}},
                {5, {-1, 2, -6}}}};
};

AnimatorControllerPtr FlierController() {
    using namespace clips;
    // clang-format off
    return ControllerBuilder()
        .State("Soar", Soar())
        .State("Plunge", Plunge())
        .State("Land", HeroLanding()).To("Pose")
        .State("Pose", HeroPose())
        .Build();
    // clang-format on
}

void AddJets(Object& hero, Timeline& script) {
    for (float side : {-1.f, 1.f}) {
        Object& jet = hero.Find(bones::Chest)->AddHiddenChild("Jet", effects::JetFlame);
        jet.SetLocalPose({models::RobotJet * Vec3(side, 1, 1), Euler(100, 0, 0)}).SetLocalScale(Vec3(.7f));
        script.Show(jet, 0, Flight::Hang);
    }
}

}  // namespace

void BuildConsentShot(Object& shot) {
    AddHero(shot, Playing(clips::HeroPose()), 152);
    AddDrift(shot, ConsentView);
}

void BuildMenuShot(Object& shot) {
    AddHero(shot, Playing(clips::HeroPose()), 212);
    AddDrift(shot, MenuView);
}

void BuildSplashShot(Object& shot) {
    Animator& animator = AddHero(shot, FlierController(), LandedYaw);
    Object& hero = animator.Self();
    Object& impact = shot.AddHiddenChild("Impact", effects::HardLanding).SetLocalPosition(Perch);
    Object& chase = AddShotCamera(shot, "ChaseCamera").Self();
    Object& idle = shot.AddHiddenChild("Idle");
    AddDrift(idle, SplashView).BlendTime = Settled - Rise - 1.2f;

    const Flight flight;
    Timeline& script = shot.Add<TimelineDirector>().Script;
    script.Move(hero, Sampled(Touchdown, [&](float time) { return flight.Hero(time); }))
        .Shot(chase, Sampled(Settled, [&](float time) { return flight.Camera(time); }))
        .At(PullUp, animator, &Animator::CrossFade, NameId("Plunge"), .5f)
        .At(Touchdown - .05f, animator, &Animator::CrossFade, NameId("Land"), .05f)
        .At(Touchdown, impact, &Object::Show)
        .At(Touchdown, impact, [] { Audio::Play("land"); })
        .At(Rise, idle, &Object::Show);
    AddJets(hero, script);
}

}  // namespace title
