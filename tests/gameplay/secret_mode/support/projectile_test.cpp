// The thrown special weapon flies along the street past the hero and hurts the enemies in its way.
#include "gameplay/secret_mode/support/projectile.h"

#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "support/platform_test.h"

namespace {

using namespace secret_mode;
using StreetProjectile = PlatformTest;

// Throws a projectile from x = 2 past a hero at 1 and enemies at -1 and -3, with each Target
// noting the damage it receives. The hero stands first in line, so being spared cannot come from
// being out of the way. The round is run with destroyOnHit on and then off, and its objects are
// removed in between.
struct Target : Component, IDamagable {
    std::vector<int> blows;
    void Hit(const DamageObject& damage) override { blows.push_back(damage.damage); }
};

Target& AddTarget(const char* tag, float x) {
    Object& target = AddObject(tag);
    target.SetTag(tag).SetPosition({x, 0, 0});
    target.Add<Rigidbody>().MakeKinematic();
    // The capsule reaches from y = 0 to 1.8, so a projectile flying at y = 1 meets it. The body is
    // kinematic and keeps its place when struck.
    target.Add<CapsuleCollider>(0.4f, 1.8f, Vec3(0, 0.9f, 0));
    return target.Add<Target>();
}

TEST_F(StreetProjectile, HurtsEachEnemyInItsWayOnceAndWithDestroyOnHitOnlyTheFirst) {
    for (const bool destroyOnHit : {true, false}) {
        Target& hero = AddTarget("Player", 1);
        Target& first = AddTarget("Enemy", -1);
        Target& second = AddTarget("Enemy", -3);
        Object& thrown = AddObject("Thrown");
        thrown.SetPosition({2, 1, 0});
        thrown.Add<SphereCollider>(0.2f);
        Projectile& projectile = thrown.Add<Projectile>();
        projectile.direction = DIRECTION::Right;
        projectile.destroyOnHit = destroyOnHit;
        projectile.SetDamage(DamageObject(6, nullptr));
        const Ref<Object> flying = thrown;

        Wait(1s);
        EXPECT_THAT(hero.blows, testing::IsEmpty()) << "the hero is not hurt";
        EXPECT_THAT(first.blows, testing::ElementsAre(6));
        // With destroyOnHit the projectile ends at the first enemy and never reaches the second.
        EXPECT_THAT(second.blows, testing::SizeIs(destroyOnHit ? 0 : 1));
        EXPECT_EQ(!flying, destroyOnHit);
        if (flying) {
            EXPECT_LT(flying->Position().x, -4) << "flies on towards smaller x";
            Destroy(*flying);
        }
        for (Target* target : {&hero, &first, &second}) Destroy(target->Self());
        Step();
    }
}

}  // namespace
