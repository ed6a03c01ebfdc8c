/*
 * Runs small effects in a test runtime and checks them by particle count, bounds and collision
 * call-backs. A test hands a recipe to Add, lets time pass with Wait, Step or RunFrame, and reads
 * the system it got back. The expected values follow from the recipe's own times and speeds, so
 * changing a wait usually means working out a number again.
 */
#include "platform/render/effects/particle_system.h"

#include "platform/physics/collider.h"
#include "support/platform_test.h"

namespace {

using testing::ElementsAre;

class Particles : public PlatformTest {
protected:
    // The default argument is evaluated at each call, so systems land on separate objects unless
    // the caller passes one to share.
    static ParticleSystem& Add(ParticleRecipe recipe, Object& object = AddObject("Effect")) {
        return object.Add<ParticleSystem>(std::vector{recipe});
    }
};

class HitCounter : public Component {
public:
    void OnParticleCollision(Object& other) override {
        others.push_back(other.Name());
        // Only an object that has a particle system of its own gathers points, and they are
        // replaced at each call while the names add up.
        if (auto system = Get<ParticleSystem>()) points = system->CollisionPoints(other);
    }

    std::vector<std::string> others;
    std::vector<Vec3> points;
};

TEST_F(Particles, ARecipeEmitsTheSameNumberAtAnyFrameRate) {
    // Counts are for two seconds. The looping burst starts at 0, 0.45, 0.9, 1.35 and 1.8, which
    // gives 5, and its later burst falls at 0.3, 0.75, 1.2 and 1.65, which gives 40 more. A later
    // burst at the very end of the duration still counts: 1 + 2 + 4 = 7.
    const std::pair<ParticleRecipe, int> cases[] = {
        {{.burst = 5}, 5},
        {{.delay = 3, .burst = 5}, 0},
        {{.delay = 0.5f, .duration = 1, .rate = 10.5f}, 11},
        {{.duration = 1, .burst = 1, .laterBursts = {{0.5f, 2}, {1, 4}}}, 7},
        {{.duration = 0.45f, .loop = true, .burst = 1, .laterBursts = {{0.3f, 10}}}, 45},
        {{.loop = true, .rate = 1000, .mostAlive = 30}, 30},
    };
    for (int framesPerSecond : {11, 60, 144}) {
        for (auto [recipe, expected] : cases) {
            // Longer than the run, so that no particle dies before it is counted.
            recipe.life = 10;
            const ParticleSystem& system = Add(recipe);
            for (int i = 0; i < 2 * framesPerSecond; ++i) runtime->RunFrame(1.0 / framesPerSecond);
            EXPECT_EQ(system.ParticleCount(), expected) << framesPerSecond;
        }
    }
}

TEST_F(Particles, AnEffectEndsWhenItsChildrenHaveAndCanBePlayedAgain) {
    ParticleSystem& system = Add({.burst = 1, .life = 0.2f});
    system.Ending = WhenDone::Hide;
    ParticleSystem& child = Add({.loop = true, .rate = 20, .life = 0.5f}, system.Self().AddChild("Child"));
    Wait(1s);
    system.Stop();
    Wait(0.3s);
    // The parent's particle lived 0.2 s and is long gone; the child's last ones live 0.5 s after
    // the stop and keep the whole effect playing until then.
    EXPECT_TRUE(system.IsPlaying());
    Wait(0.3s);
    EXPECT_FALSE(system.Self().IsShown());

    system.Play();
    Step();
    // One from the parent's burst and the child's first, so Play has restarted both.
    EXPECT_EQ(system.ParticleCount() + child.ParticleCount(), 2);

    const Ref<Object> object = system.Self();
    system.Ending = WhenDone::Destroy;
    system.Stop();
    system.Clear();
    Step();
    EXPECT_FALSE(object);
}

TEST_F(Particles, PlayingALoopEveryFrameDoesNotRestartIt) {
    ParticleSystem& system = Add({.duration = 5, .loop = true, .burst = 1, .life = 5});
    for (int i = 0; i < 10; ++i, Step()) system.Play();
    EXPECT_EQ(system.ParticleCount(), 1);
}

TEST_F(Particles, OnlyLocalOnesFollowTheirObjectAndOnlyRealTimeOnesMoveInAPause) {
    ParticleRecipe recipe{.burst = 1, .emitter = Emitter().Along(axis::Forward), .life = 9, .speed = 1};
    Object& object = AddObject("Jet").SetWorldEuler({0, 90, 0}).SetLocalScale(Vec3(2));
    const ParticleSystem& world = Add(recipe, object);
    recipe.local = true;
    ParticleSystem& local = Add(recipe, object);
    local.Clock = Time::Base::Real;
    Step();
    Wait(1s);
    Time::SetScale(0);
    Wait(1s);
    object.SetPosition({0, 10, 0});
    // Turned by 90 degrees, forward is +X, and the scale doubles the speed: one second before the
    // pause gives 2, and two seconds of real time give 4. Only the local one takes on the height
    // of 10.
    EXPECT_THAT(world.WorldBounds().Center(), IsNear(Vec3(2, 0, 0)));
    EXPECT_THAT(local.WorldBounds().Center(), IsNear(Vec3(4, 10, 0)));
}

TEST_F(Particles, RunsAgreeAndTheRulesKeepTheirLuck) {
    const auto run = [&] {
        Restart();
        const auto& system = Add({.burst = 20, .emitter = Emitter::Sphere(1), .speed = {1, 5}});
        Wait(0.5s);
        // The shared generator must still be at its first value, as a fresh source is, so the
        // particles may not have drawn from it.
        EXPECT_EQ(Random::Value(), RandomSource().Value());
        return system.WorldBounds().Size();
    };
    EXPECT_EQ(run(), run());
}

TEST_F(Particles, TheyComeToRestOnTheGroundOrReportItOnceToBothSides) {
    Object& ground = AddObject("Ground");
    ground.Add<BoxCollider>(Vec3(50, 1, 50), Vec3(0, -0.5f, 0));
    const auto& groundHits = ground.Add<HitCounter>();
    // The trigger lies between the emitter at height 2 and the ground's top at 0, and must not
    // stop what falls through it.
    AddObject("Zone").SetPosition({0, 1, 0}).Add<BoxCollider>(Vec3(50, 0.2f, 50)).MakeTrigger();

    ParticleRecipe recipe{.burst = 3, .emitter = Emitter().At({0, 2, 0}), .life = 9, .gravity = 1};
    recipe.collisions = ParticleCollisions();
    const ParticleSystem& rubble = Add(recipe);
    recipe.collisions = {.dies = true, .reports = true};
    const ParticleSystem& shots = Add(recipe);
    const auto& shotHits = shots.Self().Add<HitCounter>();
    Wait(5s);

    EXPECT_THAT(rubble.WorldBounds().Center(), IsNear(Vec3(), 0.05f));
    // The particles would live for 9 s, so after 5 s only their hits can have ended the effect.
    EXPECT_FALSE(shots.IsPlaying());
    // Three particles land, yet each side is called once; the rubble, which does not report, adds
    // no second entry.
    EXPECT_THAT(groundHits.others, ElementsAre("Effect"));
    EXPECT_THAT(shotHits.others, ElementsAre("Ground"));
    EXPECT_THAT(shotHits.points, testing::AllOf(testing::SizeIs(3), testing::Each(IsNear(Vec3(), 0.01f))));
}

}  // namespace
