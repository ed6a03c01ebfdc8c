/*
 * Checks the people of the city in two ways: by numbers, for triangle budgets, footing and
 * variety, and by pictures for someone to look at. A look has two halves that travel separately:
 * its figure decides the model, and its colours become a material set on the placed object
 * afterwards. The picture test is disabled by its name, so GoogleTest runs it on request only.
 */
#include "content/models/people/people.h"

#include <set>

#include "content/clips/humanoid/locomotion.h"
#include "content/models/characters/humanoid.h"
#include "platform/render/model.h"
#include "support/logged_test.h"
#include "support/sheets.h"

namespace {

using PeopleCatalogue = LoggedTest;

TEST_F(PeopleCatalogue, EachKeepsToItsBudgetAndStandsOnItsFeet) {
    const struct {
        const char* name;
        ModelData model;
        int mostTriangles;
    } all[] = {
        {"office worker", models::Person(models::CrowdLook(0).figure), 480},
        {"tourist", models::Person(models::CrowdLook(3).figure), 480},
        {"jogger", models::Person(models::CrowdLook(4).figure), 480},
        {"delivery worker", models::Person(models::CrowdLook(6).figure), 480},
        {"gangster", models::Person(models::GangsterLook(1).figure), 480},
        {"soldier", models::Person(models::SoldierLook(0).figure), 480},
        {"policeman", models::Person(models::PolicemanLook(0).figure), 480},
        {"service robot", models::ServiceRobot(), 480},
        {"Aurora Zeta", models::AuroraZeta(), 1600},
        {"Murder Witch", models::MurderWitch(), 1600},
    };
    for (const auto& [name, model, mostTriangles] : all) {
        SCOPED_TRACE(name);
        EXPECT_LE(model.mesh->TriangleCount(), mostTriangles);
        // The lowest vertex may miss the ground by 2 hundredths of a unit either way.
        EXPECT_NEAR(model.mesh->Extent().min.y, 0, .02f);
        ASSERT_TRUE(model.skeleton);
    }
}

// A crowd of 30 should not look like a queue of twins.
TEST_F(PeopleCatalogue, ACrowdOfThirtyShowsFewTwins) {
    // Looks are twins when all six values agree, so a change of hair or of one colour is enough to
    // tell two apart.
    std::set<std::tuple<int, bool, bool, int, Rgba8, Rgba8>> looks;
    for (uint32_t seed = 0; seed < 30; ++seed) {
        const models::Look look = models::CrowdLook(seed);
        looks.emplace(int(look.figure.outfit), look.figure.female, look.figure.old, int(look.figure.hair),
                      look.colours.main.Bytes(), look.colours.frame.Bytes());
    }
    // At most three of the thirty may repeat an earlier look. The seeds are fixed, so a failure
    // points to a change in how looks are made.
    EXPECT_GE(looks.size(), 27u);
}

// For the eye (see support/sheets.h): the pictures go to the folder that PEOPLE_PICTURES names.
class PeoplePictures : public SheetTest {
protected:
    PeoplePictures() : SheetTest("PEOPLE_PICTURES", "people-pictures") {}

    Object& Stand(const ModelData& model, Vec3 at, float yaw, float scale = 1) {
        Object& actor = AddObject("Actor").SetPosition(at).SetLocalEuler({0, yaw, 0});
        actor.SetLocalScale(Vec3(scale));
        actor.Add<Model>(model);
        PoseInPlace(actor, clips::Idle());
        return actor;
    }
    Object& StandPerson(const models::Look& look, Vec3 at, float yaw) {
        Object& actor = Stand(models::Person(look.figure), at, yaw);
        // Replaces the material that came with the model, so this has to follow Stand, which adds
        // the model.
        actor.Get<Model>()->SetMaterial(look.colours.MakeMaterial());
        return actor;
    }
    void Snap(const char* name, Vec3 from, float fieldOfView) {
        auto& camera = AddObject("Camera").SetPosition(from).Add<Camera>();
        camera.Self().SetLocalEuler({8, 0, 0});
        camera.FieldOfView = fieldOfView;
        // Lets frames pass with the new camera and poses in place before the picture is saved.
        Step(2);
        Save(name);
    }
};

TEST_F(PeoplePictures, DISABLED_LineUpAndCrowd) {
    Restart({.screenSize = {1600, 900}});
    const models::Look looks[] = {models::CrowdLook(0),    models::CrowdLook(1),    models::CrowdLook(2),
                                  models::CrowdLook(3),    models::CrowdLook(4),    models::CrowdLook(6),
                                  models::CrowdLook(9),    models::GangsterLook(0), models::SoldierLook(0),
                                  models::PolicemanLook(0)};
    // Ten looks at steps of 1.2 leave x at 5.5 for the service robot. The two bosses follow at 7.3
    // and 9.5, farther apart because they stand at twice the size.
    float x = -6.5f;
    for (const models::Look& look : looks) {
        // The camera looks along +z from behind z 0, so a yaw of 180 would face it squarely, and
        // 160 shows a little of the side.
        StandPerson(look, {x, 0, 0}, 160);
        x += 1.2f;
    }
    Object& robot = Stand(models::ServiceRobot(), {x, 0, 0}, 160);
    robot.Get<Model>()->SetMaterial(models::ServiceRobotColours(1).MakeMaterial());
    Stand(models::AuroraZeta(), {x + 1.8f, 0, 0}, 160, 2);
    Stand(models::MurderWitch(), {x + 4, 0, 0}, 160, 2);
    Snap("line-up", {-.3f, 3, -14}, 45);

    Restart({.screenSize = {1600, 900}});
    for (uint32_t seed = 0; seed < 30; ++seed) {
        // Six to a row, in five rows. The division is done in whole numbers before the cast: seed
        // 8 is column 2 of row 1, at x -.7 and z 1.5.
        StandPerson(models::CrowdLook(seed), {float(seed % 6) * 1.3f - 3.3f, 0, float(seed / 6) * 1.5f}, 180);
    }
    Snap("crowd", {0, 5, -9}, 50);
}

}  // namespace
