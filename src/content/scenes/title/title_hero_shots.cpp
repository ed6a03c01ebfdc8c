// The shots that star the hero: two portraits, and the flight that ends in a third.
#include "content/clips/humanoid/showing_off.h"
#include "content/effects/energy.h"
#include "content/effects/impacts.h"
#include "content/models/characters/humanoid.h"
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

constexpr Framing ConsentView{Perch, -27, 3.4f, 1.2f, 1.02f, -.5f};
constexpr Framing MenuView{Perch, 7, 3.6f, 1.25f, 1, .34f};
constexpr Framing LandingView{Perch, -4, 3.3f, .8f, .48f, .2f};
constexpr Framing SplashView{Perch, 4, 4.2f, 1.2f, .82f, .4f};

// The splash's moments, in seconds.
constexpr float PullUp = 5.9f;
constexpr float Hang = 6.85f;
constexpr float Touchdown = 7.3f;
constexpr float Rise = 9.1f;
constexpr float Settled = 12;
constexpr float LandedYaw = 192;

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

// In from the sea, up the avenue with a roll, over the top of the tower and down.
struct Flight {
    // It turns about its hips, not its feet.
    MoveKey Hero(float time) const {
        const Vec3 turn = attitude(time), hips = axis::Up * humanoid::HipHeight;
        return {time, Place(time) + hips - Euler(turn) * hips, turn};
    }

    // It rides with the hero as far as the perch, and waits there for the landing.
    ShotKey Camera(float time) const {
        const Vec3 eye = course(time) + escort(time);
        const Vec3 toHero = Euler(0, -Lead, 0) * Normalized(Place(time) + axis::Up - eye);
        const float tiltDown = SmoothStep(InverseLerp(Hang + .1f, Touchdown + .05f, time));
        const Vec3 look = Lerp(toHero, Normalized(waiting.target - eye), tiltDown);
        return {time, eye + Shake(time - Touchdown), eye + look * LandingView.distance, Ease::Linear};
    }

    Vec3 Place(float time) const {
        return Lerp(course(time), Perch, Eased(Ease::In, InverseLerp(Hang, Touchdown, time)));
    }

    static Vec3 Shake(float since) {
        if (since < 0) return {};
        return Vec3(std::sin(47 * since), 2 * std::sin(36 * since), 0) * .06f * std::exp(-6 * since);
    }

    // Degrees by which the camera looks ahead of the hero, which keeps it clear of the logo.
    static constexpr float Lead = 11;
    static constexpr Vec3 Summit = Perch + axis::Up * 3.f;
    ShotKey waiting = LandingView.Key();
    Way course{{{-1, {-42, 34, -410}},
                {.4f, {-26, 36, -335}},
                {1.9f, {-1, 40, -250}},
                {3.1f, {4, 37, -172}},
                {4.3f, {-4, 35, -92}},
                {5.3f, {1, 42, -27}},
                {6, {9, 50.4f, 4}},
                {Hang, Summit}}};
    Way attitude{{{-1, {0, 10, -25}},
                  {.4f, {0, 14, -5}},
                  {1.9f, {0, 10, 25}},
                  {2.9f, {4, -4, 30}},
                  {4.1f, {0, 0, -385}},
                  {5.1f, {-14, 8, -372}},
                  {5.9f, {-30, 20, -360}},
                  {6.7f, {0, LandedYaw, -360}}}};
    // From the hero to the camera.
    Way escort{{{-1, {-3.4f, 1.2f, -1}},
                {.6f, {-3, 1.3f, -1.7f}},
                {2, {-1.9f, 1.5f, -3.1f}},
                {3.4f, {-1.1f, 1.6f, -4}},
                {4.8f, {-1.8f, 1.5f, -4}},
                {5.9f, {-1.4f, .2f, -5}},
                {Hang, waiting.eye - Summit}}};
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
        script.Show(jet, 0, Hang);
        jet.AddChild("Trail", effects::MotionTrail(palette::Cyan, .08f, .1f));
    }
}

}  // namespace

void BuildConsentShot(Object& shot) {
    AddHero(shot, Playing(clips::HeroPose()), 140);
    AddDrift(shot, ConsentView);
}

void BuildMenuShot(Object& shot) {
    AddHero(shot, Playing(clips::HeroPose()), 188);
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
