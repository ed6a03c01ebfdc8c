// Contact sheets of the people's clips and a picture of a crowd out walking, for the eye and not for a check
// (see support/sheets.h); they go to the folder that PEOPLE_SHEETS names.
#include "content/clips/humanoid/boss.h"
#include "content/clips/humanoid/fighting.h"
#include "content/clips/humanoid/shooting.h"
#include "content/clips/humanoid/tumbling.h"
#include "content/models/characters/humanoid.h"
#include "content/models/kit/model_builder.h"
#include "content/models/people/people.h"
#include "content/palette.h"
#include "content/population/pedestrians.h"
#include "platform/render/camera.h"
#include "platform/render/model.h"
#include "support/sheets.h"
#include "world/waypoints/way_point.h"
#include "world/waypoints/way_point_navigator.h"

namespace {

// Distance between neighbouring moments at scale 1; the ground's width is worked out from it too.
constexpr float Spacing = 2.2f;

enum class Holding { Nothing, Pistol, Rifle };

// A row of the table may stop after the clip: the defaults then give an ordinary person with empty
// hands.
struct Sheet {
    const char* name;
    ClipPtr clip;
    Holding holding = Holding::Nothing;
    bool boss = false;
};

// The slab is lowered by its own thickness, .1. Width and depth are given at scale 1, and Draw
// enlarges the finished object for the boss.
ModelData Ground(float width, float depth) {
    ModelBuilder m;
    m.Box({width, .1f, depth}, palette::Silver).On(0, -.1f, 0);
    return m.Finish();
}

class PeopleSheets : public SheetTest {
protected:
    PeopleSheets() : SheetTest("PEOPLE_SHEETS", "people-sheets") {}

    static void Dress(Object& actor, const Sheet& sheet) {
        // The boss has a model of its own and leaves here, so holding has no effect on such a
        // sheet.
        if (sheet.boss) {
            actor.Add<Model>(models::AuroraZeta());
            return;
        }
        // The fixed argument gives the same look on every sheet, so sheets differ by clip and gun
        // alone.
        const models::Look look = models::SoldierLook(1);
        actor.Add<Model>(models::Person(look.figure)).SetMaterial(look.colours.MakeMaterial());
        if (sheet.holding == Holding::Nothing) return;
        Ref<Object> hand = actor.Find(bones::RightHand);
        // As a child of the hand the gun follows it through every moment of the clip. The model
        // has to be on the actor before the hand is looked up.
        Object& gun = hand->AddChild("Gun").SetLocalPosition(humanoid::Grip);
        gun.Add<Model>(sheet.holding == Holding::Rifle ? models::Rifle() : models::Pistol());
    }

    void Draw(const Sheet& sheet) {
        Restart({.screenSize = {1600, 900}});
        // Everything laid out below grows by this one factor. For the boss the camera stands at z
        // -40 instead of -20, the rows lie at 3 and -2.6, and moments are 4.4 apart.
        const float scale = sheet.boss ? 2 : 1;
        SheetCamera(Vec3(0, 1.3f, -20) * scale);
        // The upper row is seen side on and the lower one from three quarters.
        for (const auto& [yaw, height] : {std::pair(90.f, 1.5f), {150.f, -1.3f}}) {
            AddObject("Ground")
                .SetPosition({0, height * scale, 0})
                .SetLocalScale(Vec3(scale))
                .Add<Model>(Ground(Spacing * Moments, 3));
            LayMoments(
                sheet.clip, {0, height * scale, 0}, yaw, Spacing * scale,
                [&](Object& actor) { Dress(actor, sheet); }, scale);
        }
        Step(2);
        Save(sheet.name);
    }
};

TEST_F(PeopleSheets, DISABLED_OfEveryClipOfThePeople) {
    const Sheet sheets[] = {
        {"draw-gun", clips::DrawGun(), Holding::Pistol},
        {"shoot-pistol", clips::ShootPistol(), Holding::Pistol},
        {"shoot-rifle", clips::ShootRifle(), Holding::Rifle},
        {"fall-front", clips::FallFront()},
        {"lie-front", clips::LieFront()},
        {"get-up-front", clips::GetUpFront()},
        {"fall-back", clips::Die()},
        {"lie", clips::Lie()},
        {"get-up", clips::GetUp()},
        {"kicked", clips::Kicked()},
        {"boss-smash", clips::BossSmash(), Holding::Nothing, true},
        {"boss-roar", clips::AngryRoar(), Holding::Nothing, true},
        {"boss-death", clips::BossDeath(), Holding::Nothing, true},
    };
    for (const Sheet& sheet : sheets) Draw(sheet);
}

// Thirty passers-by of the city out on a pavement loop, some each way.
TEST_F(PeopleSheets, DISABLED_ACrowdOnThePavement) {
    Restart({.screenSize = {1600, 900}});
    AddObject("Pavement").Add<Model>(Ground(40, 6));
    // The pavement is 40 long, so the corners at 18 either way leave 2 spare at each end.
    constexpr float HalfLength = 18;
    std::vector<Ref<WayPoint>> loop;
    for (const Vec3& at : {Vec3(-HalfLength, 0, -1.2f), Vec3(HalfLength, 0, -1.2f), Vec3(HalfLength, 0, 1.2f),
                           Vec3(-HalfLength, 0, 1.2f)}) {
        auto& point = AddObject("WayPoint").SetPosition(at).Add<WayPoint>();
        point.Width = 1.6f;
        loop.push_back(point);
    }
    // Links the points into a ring in both directions. The remainder closes it: point 3 leads on
    // to point 0, and point 0 leads back to point 3.
    for (size_t i = 0; i < loop.size(); ++i) {
        loop[i]->NextWayPoint = loop[(i + 1) % loop.size()];
        loop[(i + 1) % loop.size()]->PreviousWayPoint = loop[i];
    }
    // Seeds go in pairs that share an x, the even one in the lane nearer the camera and the odd
    // one in the far lane. Seeds 0 and 1 start at -17, and seeds 28 and 29 at 15.2, still short of
    // the corner at 18.
    for (uint32_t seed = 0; seed < 30; ++seed) {
        const bool near = seed % 2 == 0;
        const float x = -HalfLength + 1 + float(seed / 2) * 2.3f;
        Object& walker = Spawn(population::Passerby(seed), {x, 0, near ? -1.2f : 1.2f},
                               LookRotation({near ? 1.f : -1.f, 0, 0}));
        // The first target must lie ahead of the walker: point 1 ends the near lane towards +x,
        // and point 3 ends the far lane towards -x.
        walker.Get<WayPointNavigator>()->CurrentWayPoint = near ? loop[1] : loop[3];
    }
    Wait(2s);
    auto& camera = AddObject("Camera").SetPosition({0, 4, -15}).Add<Camera>();
    camera.Self().SetLocalEuler({12, 0, 0});
    camera.FieldOfView = 50;
    Step(2);
    Save("crowd-walking");
    // A few more steps make the second picture catch the same walkers later in their stride.
    Step(17);
    Save("crowd-walking-later");
}

}  // namespace
