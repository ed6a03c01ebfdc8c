/*
 * Counts the shots that three kinds of cutscene spawner leave in the scene. Enabling a spawner
 * starts a loop that makes a projectile at each delay while fire is on. Disabling ends the loop,
 * and the burst kind also flips fire on a timer of its own.
 */
#include "gameplay/cutscenes/cutscene_projectile_firing.h"

#include "platform/physics/rigidbody.h"
#include "platform/scene/object.h"
#include "support/platform_test.h"

namespace {

class Spawner : public PlatformTest {
protected:
    // The kinds are used through fields of the same names, so a template serves them without
    // needing a common base.
    template <class Kind>
    Kind& AddSpawner(bool fire) {
        Object& object = AddObject("Spawner");
        // Kept inactive until the test shows it, so that the loop starts with the fields already
        // set.
        object.SetActive(false);
        auto& spawner = object.Add<Kind>();
        spawner.fire = fire;
        spawner.fireDelay = 0.5f;
        spawner.speed = 100;
        spawner.projectileToSpawn =
            Template("Shot", [](Object& shot) { shot.Add<Rigidbody>().SetGravity(false); });
        return spawner;
    }

    static int Shots() { return static_cast<int>(FindAllNamed("Shot").size()); }
    static std::vector<Ref<Object>> FindAllNamed(const std::string& name) {
        std::vector<Ref<Object>> found;
        // Shots are looked for among the root objects only, so one parented to its spawner would
        // not be counted.
        for (Object* root : RootObjects()) {
            if (root->Name() == name) found.emplace_back(root);
        }
        return found;
    }
};

TEST_F(Spawner, FiresAlongItsFacingWhileEnabledAndStopsWhenDisabled) {
    auto& spawner = AddSpawner<Dorvelfire::CutsceneProjectileFiring>(true);
    spawner.Self().SetWorldEuler({0, 90, 0});
    spawner.Self().Show();
    Wait(1.2s);
    // With a delay of 0.5 the shots come at about 0, 0.5 and 1.0 seconds, so the first one does
    // not wait for the delay.
    EXPECT_EQ(Shots(), 3);
    EXPECT_GT(FindAllNamed("Shot")[0]->Position().x, 0.1f) << "pushed to the spawner's right, its forward";
    spawner.Disable();
    Wait(1s);
    EXPECT_EQ(Shots(), 3);
}

TEST_F(Spawner, WithFireOffItLoopsWithoutMakingAnything) {
    AddSpawner<CutsceneProjectileFiringDorvel>(false).Self().Show();
    Wait(2s);
    EXPECT_EQ(Shots(), 0);
}

TEST_F(Spawner, BurstsFlipFiringAfterThreeSecondsAndThenAtTheirInterval) {
    auto& spawner = AddSpawner<CutsceneProjectileFiring_1>(true);
    spawner.isAutoRepeat = true;
    // The flips fall at about 3 and 5 seconds. The waits add up to 2.9, 3.1, 4.9 and 5.3, which
    // checks just before and just after each of them.
    spawner.NextFireBurstTime = 2;
    spawner.Self().Show();
    Wait(2.9s);
    EXPECT_TRUE(spawner.fire);
    Wait(0.2s);
    EXPECT_FALSE(spawner.fire);
    const int firstBurst = Shots();
    Wait(1.8s);
    EXPECT_EQ(Shots(), firstBurst);
    Wait(0.4s);
    EXPECT_TRUE(spawner.fire);
    EXPECT_GT(Shots(), firstBurst);
}

}  // namespace
