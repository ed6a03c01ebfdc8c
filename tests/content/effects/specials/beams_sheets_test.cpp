// Pictures of the kick, the eye beam and the pull, for the eye and not for a check (see support/sheets.h);
// they go to the folder that BEAM_SHEETS names.
#include "content/effects/specials/attraction.h"
#include "content/effects/specials/kick.h"
#include "content/effects/specials/laser.h"
#include "content/models/characters/robot.h"
#include "content/palette.h"
#include "platform/render/effects/line_renderer.h"
#include "platform/render/model.h"
#include "support/sheets.h"

namespace {

class BeamSheets : public SheetTest {
protected:
    BeamSheets() : SheetTest("BEAM_SHEETS", "beam-sheets") {}

    // The yaw is in degrees; at 0 the robot looks along +z, where the tests put the wall's burn
    // and the held robot.
    void AddRobot(Vec3 at, float yaw) {
        AddObject("Robot").SetPosition(at).SetLocalEuler({0, yaw, 0}).Add<Model>(models::Robot());
    }
};

TEST_F(BeamSheets, DISABLED_OfTheEyeBeamOnAWall) {
    Look({6, 2.2f, 3}, {0, 1.4f, 3}, 55);
    AddRobot({0, 0, 0}, 0);
    const Vec3 eyes{0, 1.65f, .15f}, burn{0, 1.3f, 6};
    Object& beam = AddObject("Beam", effects::LaserBeam());
    // Nothing here aims the beam, so its two ends are given by hand, from the eyes to the burn.
    beam.Get<LineRenderer>()->Points = {eyes, burn};
    // Turned to look back along the beam, so the mark faces the eyes and not the wall.
    AddObject("End", effects::LaserEnd).SetPosition(burn).SetRotation(LookRotation(eyes - burn));
    Step(30);
    Save("laser");
}

TEST_F(BeamSheets, DISABLED_OfAKickSweepingRound) {
    Look({0, 1.2f, 4}, {0, .8f, 0}, 45);
    Object& foot = AddObject("Foot", effects::KickArc);
    // Both ends count: 13 steps of 10 degrees, from -90 to 30.
    for (int frame = 0; frame <= 12; ++frame) {
        const float angle = Radians(-90.f + 10.f * static_cast<float>(frame));
        // The foot starts at (-.9, .9, 0), is highest at frame 9 with (0, 1.3, -.3) and ends near
        // (.45, 1.25, -.26). Moving it a little each step is what gives the arc a path to draw.
        foot.SetPosition({std::sin(angle) * .9f, .9f + std::cos(angle) * .4f, -std::cos(angle) * .3f});
        // The heading follows the sweep on the ground plane: along -z at first, along +x at the
        // top.
        foot.SetRotation(LookRotation({std::cos(angle), 0, std::sin(angle)}));
        Step();
    }
    Save("kick");
}

TEST_F(BeamSheets, DISABLED_OfTheGripHoldingARobot) {
    Look({4.5f, 2.2f, 3.5f}, {0, 1.2f, 1.5f}, 45);
    AddRobot({0, 0, 0}, 0);
    AddObject("Pull", effects::AttractionPull).SetPosition({0, 1.4f, 1.6f});
    Object& held = AddObject("Held").SetPosition({0, .2f, 2.6f}).SetLocalEuler({0, 180, 0});
    held.Add<Model>(models::Robot());
    // Has to come before the Find below, which looks up by name what this call attaches.
    effects::HeldByAttraction(held);
    held.Find("HeldByAttraction")->Show();
    Step(40);
    Save("attraction");
}

}  // namespace
