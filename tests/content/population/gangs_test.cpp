/*
 * Spawns a gang of gangsters with a hero 20 units off and checks what one gangster does when it is
 * hit. The fixture sets up the hero, then the forms manager that points to it, then the gang, and
 * runs one step. The test reports the hit by hand through the gangster's detector, so no shot or
 * collider has to line up, and then reads the state of the animator.
 */
#include "content/population/gangs.h"

#include "character/forms/transformation_animation_manager.h"
#include "content/population/foes_foot.h"
#include "core/tags.h"
#include "gameplay/manager/city_fixture.h"
#include "platform/animation/animator.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/scene/spawn.h"
#include "world/gangs/mob_interactable.h"

namespace {

class CityGang : public CityTest {
protected:
    CityGang() {
        Begin();
        const Ref<Object> hero = AddObject("Hero", [](Object& hero) {
            hero.SetTag(tags::Player).SetPosition({0, 0, -20});
            hero.Add<Rigidbody>().MakeKinematic();
            hero.Add<CapsuleCollider>(.4f, 1.8f, Vec3(0, .9f, 0));
        });
        AddObject("Forms").Add<TransformationAnimationManager>().PlayerData[0].PlayerModel = hero;
        gang = Spawn(population::Gang(
            [](Object& gangster, int index) -> EnemyAIPre& { return foes::Gangster(gangster, index); }));
        Step();
    }

    Ref<Object> gang;
};

// The rules give the gangster's own animator the trigger and the flag; a missing one was an error at each
// hit.
TEST_F(CityGang, AGangsterHitDrawsItsGunOnItsOwnAnimator) {
    // Any one gangster of the gang will do, and the assert stops the test before an empty
    // reference is used.
    const Ref<AggressiveHitDetector> gangster = gang->GetInTree<AggressiveHitDetector>(Search::All);
    ASSERT_TRUE(gangster);
    gangster->ManualCollision();
    Step(2);
    // The search starts at the detector's own object, so another gangster's animator cannot
    // satisfy the check.
    const Ref<Animator> animator = gangster->Self().GetInTree<Animator>();
    // Either state will do, as two steps after the hit the gun may be just drawn or already
    // firing.
    EXPECT_TRUE(animator->IsIn("AggressiveMode") || animator->IsIn("Shooting"));
}

}  // namespace
