// Rules hide, destroy, spawn and move things from inside any call-back. Here that happens at random, to
// objects that use every system at once. It is worth most under the sanitizers.
#include "content/clips/humanoid/locomotion.h"
#include "content/effects/energy.h"
#include "content/effects/rewards.h"
#include "content/models/characters/enemy_robot.h"
#include "content/screens/theme.h"
#include "platform/animation/animator.h"
#include "platform/animation/controller_builder.h"
#include "platform/audio/audio_source.h"
#include "platform/base/per_run.h"
#include "platform/input/input.h"
#include "platform/math/random.h"
#include "platform/navigation/nav_agent.h"
#include "platform/navigation/nav_mesh.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/camera.h"
#include "platform/render/model.h"
#include "platform/sequence/camera_rig.h"
#include "platform/sequence/timeline/timeline_director.h"
#include "platform/sequence/tweens.h"
#include "platform/ui/widgets.h"
#include "support/picture_test.h"

namespace {

// Limits only what meddlers spawn themselves; Run adds its objects whatever the number.
constexpr int Population = 24;
constexpr Bounds Ground{{-30, -1, -30}, {30, 0, 30}};

// Declared early because a Meddler spawns through it, and what it builds has a Meddler again.
void BuildAnything(Object& object);

// Within 5 of the middle and between 0 and 2 high, so objects are crowded together just above the
// ground and keep touching.
Vec3 AnyPlace() { return Random::InsideUnitSphere() * Vec3(5, 1, 5) + axis::Up; }

// Sits on the spawned objects and, from the call-backs it receives, now and then does something
// drastic to itself or to another listed object. Call-backs lead to Sometimes, which rolls the
// dice and picks a victim, and Upset then picks the deed. As the deed may set off further
// call-backs at once, the whole can nest.
class Meddler : public Component {
public:
    Meddler() {
        // Dead entries are dropped only here, so whoever reads the list between two constructions
        // must expect null ones. Picking from it needs at least one entry, which the next line
        // provides.
        std::erase(All(), nullptr);
        All().push_back(Self());
    }

    static std::vector<Ref<Object>>& All() { return PerRun<std::vector<Ref<Object>>>(); }

    void Meddle() { Sometimes(0.4f); }

private:
    // Shared by all meddlers, as one upset runs straight into the call-backs of others.
    static inline int depth = 0;

    void OnCreate() override { CallRepeating(0.1f, 0.7f, &Meddler::Meddle); }
    void OnEnable() override {
        // Started first, since Meddle may hide or destroy this very object.
        StartRoutine(MeddleLater());
        Meddle();
    }
    void OnStart() override { Meddle(); }
    void OnDisable() override { Sometimes(0.1f); }
    void OnDestroy() override { Sometimes(0.1f); }
    // Recurring call-backs get small chances: 60 calls at 0.01 still come to 0.6 upsets on
    // average.
    void OnPhysicsStep() override { Sometimes(0.01f); }
    void OnUpdate() override { Sometimes(0.01f); }
    void OnLateUpdate() override { Sometimes(0.01f); }
    void OnAnimatorIK() override { Sometimes(0.01f); }
    void OnTriggerEnter(Collider&) override { Sometimes(0.05f); }
    void OnTriggerStay(Collider&) override { Sometimes(0.002f); }
    void OnTriggerExit(Collider&) override { Sometimes(0.05f); }
    void OnCollisionEnter(const Collision&) override { Sometimes(0.1f); }
    void OnCollisionExit(const Collision&) override { Sometimes(0.1f); }
    void OnTap() override { Meddle(); }

    Routine MeddleLater() {
        // Resumes at three different points of the loop, so that things also vanish during a
        // physics step's routines, at the end of a frame and after a timed wait.
        for (RoutineWait wait : {NextPhysicsStep(), EndOfFrame(), Seconds(0.3f)}) {
            co_await wait;
            Meddle();
        }
    }

    void Sometimes(float chance) {
        // Lets upsets nest four deep, at depths 0 to 3, and ends the chain there; without a limit,
        // one event could go on setting off others.
        if (depth > 3 || !Random::Chance(chance)) return;
        const Ref<Object> victim = Random::Chance(0.4f) ? Ref(&Self()) : Random::Pick(All());
        ++depth;
        if (victim) Upset(*victim);
        --depth;
    }

    void Upset(Object& victim) {
        const Ref<Object> other = Random::Pick(All());
        const auto components = victim.GetAll<Component>();
        // Held as Refs because what they point to may be gone by the time it is used; an object
        // without the part gives null, and the case then does nothing.
        const Ref<Component> component = components.empty() ? nullptr : Random::Pick(components);
        const Ref<Rigidbody> body = victim.Get<Rigidbody>();
        const Ref<NavAgent> agent = victim.Get<NavAgent>();
        const Vec3 place = AnyPlace();
        // clang-format off
        switch (Random::Range(0, 16)) {
            case 0: return victim.Hide();
            case 1: return victim.Show();
            case 2: return victim.Restart();
            case 3: return Destroy(victim);
            case 4: if (component) Destroy(*component); return;
            case 5: if (component) component->SetEnabled(!component->IsEnabled()); return;
            // A parent from below the victim would close the hierarchy into a ring.
            case 6: if (other && !other->IsWithin(victim)) victim.SetParent(other); return;
            case 7: return victim.SetParent(nullptr);
            case 8: victim.SetPosition(place); return;
            case 9: victim.SetLocalScale(Vec3(Random::Range(0.5f, 1.5f))); return;
            case 10: if (body) body->SetKinematic(!body->IsKinematic()); return;
            case 11: if (body) body->SetVelocity(place * 5.f); return;
            case 12: if (agent) agent->SetDestination(place); return;
            // Calls back when the move is done, by which time the victim, this meddler or both may
            // have been destroyed.
            case 13: Tweens::Move(victim, place, 0.2f).Then(*this, &Meddler::Meddle); return;
            case 14: Physics::OverlapSphere(place, 3); return;
            // Dead entries count as well until the next Meddler is built, so this can pause until
            // Run spawns something.
            case 15: if (std::ssize(All()) < Population) Spawn(BuildAnything, place); return;
        }
        // clang-format on
    }
};

void BuildWalker(Object& object) {
    // Built once and shared by the walkers of all runs.
    static const auto controller = Playing(clips::Run());
    object.Add<Model>(models::EnemyRobot());
    // Needs the Meddler that BuildAnything adds before it calls a builder.
    object.Add<Animator>(controller).On(clips::FootstepEvent).Bind(*object.Get<Meddler>(), &Meddler::Meddle);
    object.Add<CapsuleCollider>(0.4f, 2.f, axis::Up);
    // Much wider than the body, so walkers pass in and out of each other's zones and cause trigger
    // events without touching.
    object.Add<SphereCollider>(3.f).MakeTrigger(layers::Zone);
    object.Add<Rigidbody>().SetConstraints(Freeze::Tilt);
    object.Add<NavAgent>().SetDestination(AnyPlace());
}

void BuildMissile(Object& object) {
    object.Add<BoxCollider>();
    object.Add<Rigidbody>();
    object.Add<AudioSource>("whoosh").LoopWhileEnabled();
    object.AddChild("Fin").SetLocalPosition(axis::Right).Add<SphereCollider>();
    effects::MotionTrail(palette::Cyan).ApplyTo(object);
    effects::CoinShower(object);
}

void BuildCutScene(Object& object) {
    Meddler& meddler = *object.Get<Meddler>();
    Object& view = object.AddHiddenChild("View");
    view.Add<VirtualCamera>();
    auto& director = object.Add<TimelineDirector>();
    // The view starts hidden and is shown by the script, so its camera comes and goes while the
    // meddler is called from within the timeline.
    director.Script.Show(view, 0.1f, 0.4f).During(0.2f, 0.5f, meddler, &Meddler::Meddle, &Meddler::Meddle);
    director.OnStopped.Bind(meddler, &Meddler::Meddle);
}

void BuildScreen(Object& object) {
    Object& canvas = theme::AddCanvas(object, "Canvas", theme::Tier::Hud);
    theme::AddStick(canvas);
    Button& button = theme::AddButton(canvas, "Meddle", {"bolt", "Meddle"}, {.size = {600, 400}});
    // The button gets a Meddler of its own, which makes it a victim apart from the object that
    // holds the screen.
    button.OnClick.Bind(button.Self().Add<Meddler>(), &Meddler::Meddle);
}

void BuildAnything(Object& object) {
    // Walkers and missiles are listed twice, so each makes up a third of what is spawned, and cut
    // scenes and screens a sixth.
    static constexpr std::array Kinds{BuildWalker,  BuildWalker,   BuildMissile,
                                      BuildMissile, BuildCutScene, BuildScreen};
    object.Add<Meddler>();
    Random::Pick(Kinds)(object);
}

void BuildYard() {
    Object& ground = AddObject("Ground");
    ground.Add<BoxCollider>(Ground);
    ground.Add<NavMesh>().AddBox(Ground);
    Object& camera = AddObject("Camera").SetPosition({0, 4, -12});
    camera.Add<Camera>();
    camera.Add<CameraRig>();
}

class Churn : public PictureTest {
protected:
    static constexpr Vec2 ScreenSize{320, 180};

    // Where everything was in every frame.
    std::vector<Vec3> Run(uint64_t seed, bool drawn) {
        // Starts over with the given seed, so that two runs differ in nothing but the drawing.
        Restart({.scenes = {{{"Yard"}, BuildYard}},
                 .firstScene = "Yard",
                 .screenSize = ScreenSize,
                 .seed = seed});
        std::vector<Vec3> places;
        for (int frame = 1; frame <= 600; ++frame) {
            Step();
            if (frame % 5 == 0) Spawn(BuildAnything, AnyPlace());
            // Loads the yard afresh at frames 250 and 500, amid everything that is going on.
            if (frame % 250 == 0) Scenes::LoadAsync("Yard");
            // Drawing must neither use the shared random numbers nor move anything, or the places
            // would drift apart from here on.
            if (drawn && frame % 20 == 0) TakePicture(Widgets::BuildOverlay());
            TouchAnywhere();
            // A dead object is noted as the origin, so the record also tells when something died
            // and in which order things were listed.
            for (const Ref<Object>& object : Meddler::All())
                places.push_back(object ? object->Position() : Vec3());
        }
        return places;
    }

    static void TouchAnywhere() {
        const int finger = Random::Range(0, 2);
        const auto phase = static_cast<TouchPhase>(Random::Range(0, 3));
        // Maps -1 to 1 onto the screen, so the circle's middle becomes (160, 90). Finger and phase
        // are random too, so touches may end or move without having begun.
        input_queue::AddTouch(finger, phase, (Random::InsideUnitCircle() + 1.f) / 2.f * ScreenSize);
    }
};

TEST_F(Churn, EverySystemSurvivesAnythingFromAnyCallBackAndRunsAlikeDrawnOrNot) {
    for (uint64_t seed : {1, 2, 3}) {
        // Compared exactly and inside EXPECT_TRUE, because EXPECT_EQ would print both long lists
        // on a failure. Each run restarts everything, so it does not matter which of the two is
        // evaluated first.
        EXPECT_TRUE(Run(seed, false) == Run(seed, true)) << "seed " << seed;
    }
}

}  // namespace
