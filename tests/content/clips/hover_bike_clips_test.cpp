/*
 * Runs the hover bike's controller from its start into driving, then through each stunt in turn,
 * and checks that the chassis moves and that driving resumes.
 */
#include "content/clips/hero/hover_bike.h"
#include "content/models/vehicles/hover_bike.h"
#include "platform/animation/animator.h"
#include "platform/render/model.h"
#include "support/platform_test.h"

namespace {

class HoverBikeClips : public PlatformTest {
protected:
    // Members are initialised in this order, so the model is on the bike before the animator is
    // added.
    Object& bike = AddObject("Bike");
    Model& model = bike.Add<Model>(models::HoverBike());
    Animator& animator = bike.Add<Animator>(controllers::HoverBike());
};

// Each stunt throws the chassis about, from driving, and drives on when it is over.
TEST_F(HoverBikeClips, EachStuntThrowsTheChassisAndDrivesOn) {
    animator.AlwaysPose = true;
    animator.SetTrigger("StartDrive");
    Step(5);
    ASSERT_TRUE(animator.IsIn("Driving"));
    Object& chassis = *bike.Find(bones::BikeChassis);
    for (const char* stunt : hover_bike_clips::Stunts) {
        SCOPED_TRACE(stunt);
        animator.SetTrigger(stunt);
        Step(20);
        EXPECT_TRUE(animator.IsIn(stunt));
        // Turn and lift share one threshold: a rise of .16 counts as 16 and passes with no turn at
        // all.
        EXPECT_GT(Angle(chassis.LocalRotation(), NoRotation) + chassis.LocalPosition().y * 100, 15);
        Step(120);
        EXPECT_TRUE(animator.IsIn("Driving"));
    }
}

}  // namespace
