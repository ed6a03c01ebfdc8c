/*
 * Covers two kinds of pedestrian on the plain platform fixture. A CivilianAI walks a navigation
 * mesh until the player runs into it; then its model is swapped for a rag doll, and it gets up
 * once the contact has been over for its wake-up time. An NPCHealth is knocked out by a blow and
 * comes back after a fixed delay. Both are tested by letting frames pass and looking at which
 * objects and components are on.
 */
#include "core/tags.h"
#include "platform/navigation/nav_agent.h"
#include "platform/navigation/nav_mesh.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/scene/spawn.h"
#include "support/platform_test.h"
#include "world/pedestrians/civilian_ai.h"
#include "world/pedestrians/npc_health.h"

namespace {

// A walker of the navigation mesh on a floor, with a body of three bones and a rag doll of as many, and the
// player as a solid box that can be pushed into it.
class NavigationWalker : public PlatformTest {
protected:
    // In seconds, and short, because one test keeps up the contact for three times as long.
    static constexpr float WakeUp = 2;
    // Half the height of the player's box above the floor, so it stands exactly on it.
    static constexpr Vec3 Away{20, .5f, 0};

    NavigationWalker() {
        // The box is 1 high and centred at -.5, so its top is at y = 0, level with the top of the
        // navigation mesh.
        Object& floor = AddObject("Floor").SetPosition({0, -.5f, 0});
        floor.Add<BoxCollider>(Vec3(60, 1, 60));
        floor.Add<NavMesh>().AddBox({{-30, -1, -30}, {30, 0, 30}});
        player = AddObject("Player", [](Object& player) {
            player.SetTag(tags::Player).SetPosition(Away);
            // Without gravity or rotation the player moves just as the tests set its velocity.
            player.Add<Rigidbody>(80.f).SetGravity(false).SetConstraints(Freeze::Rotation);
            player.Add<BoxCollider>(Vec3(.6f, 1, .6f));
        });
        walker = AddObject("Walker", [](Object& walker) {
            walker.Add<Rigidbody>(70.f).MakeKinematic();
            walker.Add<CapsuleCollider>(.3f, 1.8f, Vec3(0, .9f, 0));
            walker.Add<SphereCollider>(1.2f, Vec3(0, .9f, 1.2f)).MakeTrigger();
            walker.Add<NavAgent>();
            auto& ai = walker.Add<CivilianAI>();
            ai.WakeUpTime = WakeUp;
            ai.CharacterModel = walker.AddChild("Body");
            ai.RagDoll = walker.AddHiddenChild("RagDoll");
            // Both figures get the same three bones, since the pose is taken over only when the
            // numbers match.
            for (Object* figure : {ai.CharacterModel.Ptr(), ai.RagDoll.Ptr()}) {
                for (const char* bone : {"Hips", "Chest", "Head"}) figure->AddChild(bone);
            }
            // Raises the chest of the body alone. The doll's chest starts without this offset, so
            // finding the two together later proves that the pose was copied.
            ai.CharacterModel->Child(1)->SetLocalPosition({0, 1.3f, 0});
        });
        ai = walker->Get<CivilianAI>();
        Step();
    }

    // The player walks into it from in front and keeps leaning on it.
    void Lean() {
        // Half the box and the capsule's radius take .3 each of the distance of 1, which leaves a
        // gap of .4, or .2 s at speed 2.
        player->SetPosition({0, .5f, 1});
        player->Get<Rigidbody>()->SetVelocity({0, 0, -2});
    }

    Ref<Object> player;
    Ref<Object> walker;
    Ref<CivilianAI> ai;
};

TEST_F(NavigationWalker, ItHeadsForItsDestinationAndStopsWithinReach) {
    // From the origin to z = -8 with a reach of 1 leaves about 7 to walk: too far for the first
    // second, but done within five.
    ai->StopDistance = 1;
    ai->SetDestination(0, 0, -8);
    Wait(1s);
    EXPECT_FALSE(ai->ReachedDestination);
    EXPECT_LT(walker->Position().z, -1);
    Wait(4s);
    EXPECT_TRUE(ai->ReachedDestination);
}

TEST_F(NavigationWalker, KnockedDownItLiesAsItsRagDollUntilThePlayerLetsGoThenGetsUpLater) {
    Lean();
    for (int frame = 0; frame < 30 && !ai->Hit; ++frame) {
        Step();
        // Renewed while nothing has been hit, so that the player does not lose its push on the
        // way.
        if (!ai->Hit) player->Get<Rigidbody>()->SetVelocity({0, 0, -2});
    }
    ASSERT_TRUE(ai->Hit);
    EXPECT_FALSE(ai->CharacterModel->IsActive());
    EXPECT_TRUE(ai->RagDoll->IsActive());
    EXPECT_THAT(ai->RagDoll->Child(1)->Position(), IsNear(ai->CharacterModel->Child(1)->Position(), .05f))
        << "the rag doll starts in the body's pose";
    // While it lies, physics owns the body and the agent is off, so the two do not both move it.
    // All of this is undone when it gets up.
    EXPECT_FALSE(walker->Get<Rigidbody>()->IsKinematic());
    EXPECT_FALSE(walker->Get<NavAgent>()->IsEnabled());
    EXPECT_FALSE(walker->Get<SphereCollider>()->IsEnabled());

    // The player keeps touching it: it stays down well past its wake-up time.
    for (int frame = 0; frame < 3 * WakeUp * FramesPerSecond; ++frame) {
        // Aims at the doll anew in each frame, as it may slide. Leaving out y keeps the push
        // level.
        const Vec3 towards = ai->RagDoll->Position() - player->Position();
        player->Get<Rigidbody>()->SetVelocity(Normalized(Vec3(towards.x, 0, towards.z)));
        Step();
    }
    EXPECT_TRUE(ai->StillCollision);
    EXPECT_TRUE(ai->Hit);

    player->SetPosition(Away);
    // With no gravity to hold it to the floor, the player would otherwise drift on at its last
    // speed.
    player->Get<Rigidbody>()->SetVelocity({});
    Step(3);
    EXPECT_FALSE(ai->StillCollision);
    // Time counts from the end of the contact, not from the fall: it is still down after about 1.8
    // s and up after 2.2 s.
    Wait(std::chrono::duration<double>(WakeUp - .2));
    EXPECT_TRUE(ai->Hit);
    Wait(.4s);
    EXPECT_FALSE(ai->Hit);
    EXPECT_TRUE(ai->CharacterModel->IsActive());
    EXPECT_FALSE(ai->RagDoll->IsActive());
    EXPECT_TRUE(walker->Get<Rigidbody>()->IsKinematic());
    EXPECT_TRUE(walker->Get<NavAgent>()->IsEnabled());
    EXPECT_TRUE(walker->Get<SphereCollider>()->IsEnabled());
}

TEST_F(NavigationWalker, ARagDollOfOtherBonesFallsInItsOwnPose) {
    // A fourth bone against the body's three, so the pose cannot be matched bone for bone.
    ai->RagDoll->AddChild("Tail");
    const Vec3 chest = ai->RagDoll->Child(1)->Position();
    Lean();
    Step(20);
    ASSERT_TRUE(ai->Hit);
    EXPECT_THAT(Warnings(), testing::Contains("-RAGDOLL AND CHARACTER BONES NUMBER MISMATCH-"));
    // The body's chest is 1.3 up, far beyond the tolerance of .3, so a copied pose would fail
    // here.
    EXPECT_THAT(ai->RagDoll->Child(1)->Position(), IsNear(chest, .3f));
}

// A bystander outside any zone: a blow knocks them out, and 30 s later they are back where they stood.
class Bystander : public PlatformTest {
protected:
    Bystander() {
        person = AddObject("Bystander", [](Object& person) {
            person.SetPosition({3, 0, 4});
            auto& health = person.Add<NPCHealth>();
            health.BodyMeshes = {person.AddChild("Body"), person.AddChild("Hat")};
            health.DeathDoll = person.AddHiddenChild("Doll");
            health.Explosion = person.AddHiddenChild("Puff");
            health.NpcCollider = person.Add<CapsuleCollider>(.3f, 1.8f);
        });
        health = person->Get<NPCHealth>();
        Step();
    }

    Ref<Object> person;
    Ref<NPCHealth> health;
};

TEST_F(Bystander, AnyBlowKnocksThemOutForThirtySeconds) {
    // One point of damage is enough, as no amount of health is set or checked.
    health->ApplyDamage(1, false);
    EXPECT_FALSE(health->BodyMeshes[0]->IsActive() || health->BodyMeshes[1]->IsActive());
    EXPECT_FALSE(health->NpcCollider->IsEnabled());
    EXPECT_TRUE(health->DeathDoll->IsActive() && health->Explosion->IsActive());
    // Moved while knocked out, so that the last check shows a return to the old place and not just
    // standing still.
    person->SetPosition({9, 0, 9});

    // The two waits end at 29.5 and 30.5 s, on either side of the half minute.
    Wait(29.5s);
    EXPECT_FALSE(health->BodyMeshes[0]->IsActive());
    Wait(1s);
    EXPECT_TRUE(health->BodyMeshes[0]->IsActive() && health->BodyMeshes[1]->IsActive());
    EXPECT_TRUE(health->NpcCollider->IsEnabled());
    EXPECT_THAT(person->Position(), IsNear(Vec3(3, 0, 4)));
}

}  // namespace
