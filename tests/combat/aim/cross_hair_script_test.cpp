/*
 * Raises the shooting event and reads from the animator's state whether the crosshair took the
 * kick, both while it shows and while it is hidden.
 */
#include "combat/aim/cross_hair_script.h"

#include "combat/guns/shooter_ability.h"
#include "platform/animation/animator.h"
#include "platform/animation/controller_builder.h"
#include "support/platform_test.h"

namespace {

class CrossHairKick : public PlatformTest {
protected:
    CrossHairKick() {
        crossHair = AddObject("CrossHair", [this](Object& crossHair) {
            auto& script = crossHair.Add<CrossHairScript>();
            animator = crossHair.Add<Animator>(
                ControllerBuilder().State("Still").State("Shooting", Clip::Once(1)).To("Still").Build());
            script.crossHairAnim = animator;
        });
        Step();
    }

    Ref<Object> crossHair;
    Ref<Animator> animator;
};

TEST_F(CrossHairKick, EachShotKicksTheCrossHairWhileItShowsAndNotOnceItIsHidden) {
    ShooterAbility::shootingEvent.Raise(true);
    Step();
    EXPECT_TRUE(animator->IsIn("Shooting"));

    crossHair->Hide();
    // The first kick has to be over before the hidden shot, or its remains would pass for a new
    // one.
    Step(90);
    crossHair->Show();
    Step();
    ASSERT_TRUE(animator->IsIn("Still"));
    crossHair->Hide();
    ShooterAbility::shootingEvent.Raise(true);
    // No frame runs between hiding and showing, so the event must be ignored when raised and not
    // kept for later.
    crossHair->Show();
    Step();
    EXPECT_TRUE(animator->IsIn("Still")) << "a shot while it was hidden";
}

}  // namespace
