/*
 * Checks how a clip's travel and turn move the object itself, through its transform, a component
 * that takes the motion over, or a rigid body. The walker covers 2 m in each second, so positions
 * follow from the time waited.
 */
#include "animator_fixture.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"

namespace {

class RootMotion : public AnimatorFixture {
protected:
    // It walks at 2 m/s, in laps that no frame divides.
    static Animator& AddWalker() {
        ControllerBuilder builder;
        builder.State("Walk", Clip::Loop(0.37f).Travel({0, 0, 0.74f})).State("Stand");
        builder.State("Veer", Clip::Once(0.5f).Turn(90));
        return AddPuppet(builder.Build());
    }
};

TEST_F(RootMotion, ItCarriesTheObjectAlongItsOwnAxesAndFadesWithItsState) {
    Animator& animator = AddWalker();
    animator.Self().SetLocalScale(Vec3(2));
    Wait(1s);
    // Travel is scaled with the object: 2 m/s at scale 2 make 4 m.
    EXPECT_THAT(animator.Position(), IsNear(Vec3(0, 0, 4)));

    animator.Play("Veer");
    Wait(1s);
    animator.CrossFade("Walk", 1);
    Wait(1s);
    // After Veer forward is +x. The walk fades in over the whole second, so its 4 m/s average 2.
    EXPECT_THAT(animator.Position(), IsNear(Vec3(2, 0, 4), 0.05f));

    animator.ApplyRootMotion = false;
    Wait(1s);
    EXPECT_THAT(animator.Position(), IsNear(Vec3(2, 0, 4), 0.05f));
}

TEST_F(RootMotion, ARunningRuleTakesItOver) {
    struct Hub : Component {
        void OnAnimatorMove() override { offered += Get<Animator>()->DeltaPosition(); }
        Vec3 offered{0};
    };
    Animator& animator = AddWalker();
    Hub& hub = animator.Self().Add<Hub>();
    Wait(1s);
    EXPECT_EQ(animator.Position(), Vec3(0));

    hub.Disable();
    Wait(0.5s);
    // The component was offered the first second's 2 m and gets nothing once disabled; the object
    // then moves by itself, 1 m in half a second.
    EXPECT_THAT(hub.offered, IsNear(Vec3(0, 0, 2)));
    EXPECT_THAT(animator.Position(), IsNear(Vec3(0, 0, 1)));
}

TEST_F(RootMotion, ABodyKeepsItsFallStopsWithTheClipAndCanThenBePushed) {
    Animator& animator = AddWalker();
    animator.Self().Add<SphereCollider>(0.5f);
    Rigidbody& body = animator.Self().Add<Rigidbody>();
    Wait(1s);
    // The clip sets only the level part of the velocity; the fall is gravity's after one second.
    EXPECT_THAT(body.Velocity(), IsNear(Vec3(0, -9.8f, 2), 0.3f));
    EXPECT_NEAR(animator.Position().z, 2, 0.1f);

    animator.Play("Stand");
    Step();
    EXPECT_EQ(Flat(body.Velocity()), Vec3(0));
    // Stand has no travel, so after stopping the body once the animator must leave its velocity
    // alone.
    body.SetVelocity({5, 0, 0});
    Step(5);
    EXPECT_NEAR(body.Velocity().x, 5, 0.01f);
}

}  // namespace
