// The jet robot from round about and in its poses, for the eye and not for a check (see support/sheets.h);
// the pictures go to the folder that JET_ROBOT_SHEETS names.
#include "content/clips/humanoid/flight.h"
#include "content/clips/humanoid/locomotion.h"
#include "content/clips/humanoid/shooting.h"
#include "content/models/characters/humanoid.h"
#include "content/models/characters/robot.h"
#include "content/models/weapons/weapons.h"
#include "platform/animation/bone_names.h"
#include "platform/render/model.h"
#include "support/sheets.h"

namespace {

class JetRobotSheets : public SheetTest {
protected:
    JetRobotSheets() : SheetTest("JET_ROBOT_SHEETS", "jet-robot") {}

    // The model goes on first, since the hand that Find looks up is one of its bones. The rifle
    // hangs from that hand and so follows it in every pose.
    static void Dress(Object& actor) {
        actor.Add<Model>(models::JetRobot());
        Object& rifle = actor.Find(bones::RightHand)->AddChild("Rifle").SetLocalPosition(humanoid::Grip);
        rifle.SetLocalEuler({90, 0, 0}).Add<Model>(models::AssaultRifle().model);
    }
};

TEST_F(JetRobotSheets, DISABLED_FromRoundAboutAndInItsPoses) {
    // The wide screen is set before the camera and the actors, as a restart begins the scene anew.
    Restart({.screenSize = {1600, 900}});
    SheetCamera({0, 1.2f, -24});
    const float yaws[] = {180, 135, 90, 0, 30};
    for (int i = 0; i < 5; ++i) {
        // Two rows of five, at x from -5.2 to 5.2: this one, above, shows one pose from five
        // sides.
        Object& actor =
            AddObject("Actor").SetPosition({(i - 2) * 2.6f, 1.4f, 0}).SetLocalEuler({0, yaws[i], 0});
        Dress(actor);
        FreezeAt(actor, clips::Idle(), 0);
    }
    const ClipPtr poses[] = {clips::Run(), clips::ShootRifle(), clips::Hover(), clips::FlyAhead(),
                             clips::Fall()};
    // The lower row keeps one yaw and changes the pose, each clip frozen at .3; poses needs an
    // entry for each of the five.
    for (int i = 0; i < 5; ++i) {
        Object& actor = AddObject("Actor").SetPosition({(i - 2) * 2.6f, -1.4f, 0}).SetLocalEuler({0, 150, 0});
        Dress(actor);
        FreezeAt(actor, poses[i], .3f);
    }
    Step(2);
    Save("jet-robot");
}

}  // namespace
