/*
 * Builds the catalogue's models and holds them to limits that a change of shape could break
 * unnoticed: triangle count, ground height, normals and bones. A table drives the general checks,
 * and a model without a skeleton skips the bone check. The remaining tests compare a building's
 * stated size with its mesh, and show which colours belong to a mesh and which to its texture.
 */
#include "content/models/buildings/buildings.h"
#include "content/models/characters/enemy_robot.h"
#include "content/models/characters/robot.h"
#include "content/models/props/street_props.h"
#include "content/models/vehicles/car.h"
#include "content/models/vehicles/helicopter.h"
#include "content/models/vehicles/tank.h"
#include "content/models/vehicles/utility_vehicles.h"
#include "support/logged_test.h"
#include "support/matchers.h"

namespace {

using ModelCatalogue = LoggedTest;

// What hangs on the wrong bone flies off as soon as the model moves.
void ExpectPiecesNearTheirBones(const ModelData& model, float reach) {
    ASSERT_LE(model.skeleton->bones.size(), Skeleton::MostBones);
    for (const Vertex& vertex : model.mesh->vertices) {
        const Bone& bone = model.skeleton->bones.at(vertex.bone);
        // The root has no joint to swing about, so its pieces may lie at any distance.
        if (bone.parent >= 0) {
            ASSERT_LT(Distance(vertex.position, bone.joint), reach) << bone.name;
        }
        // The product is negative when a vertex and its joint lie on opposite sides of the middle.
        // A joint at x 0 accepts both sides.
        ASSERT_GE(vertex.position.x * bone.joint.x, 0) << bone.name;
    }
}

TEST_F(ModelCatalogue, EachKeepsToItsBudgetAndStandsOnItsOrigin) {
    const struct {
        const char* name;
        ModelData model;
        int mostTriangles;
        // Rows that stop early take these defaults. A row that needs its own reach must also spell
        // out the base, since the values go by position.
        float base = 0;
        // Of the farthest piece from its bone: a door from its hinge, a blade from its hub.
        float reach = .9f;
    } all[] = {
        {"robot", models::Robot(), 2100},
        {"jet robot", models::JetRobot(), 2300, 0, 1.2f},
        {"enemy robot", models::EnemyRobot(), 900},
        {"car", models::Car(palette::Blue), 420, 0, 2.5f},
        {"police car", models::PoliceCar(), 420, 0, 2.5f},
        {"van", models::Van(palette::White), 420, 0, 3.2f},
        {"pick-up", models::PickUp(palette::Red), 420, 0, 2.5f},
        {"tank", models::Tank(), 900, 0, 5.5f},
        {"helicopter", models::Helicopter(), 900, 0, 4.8f},
        {"crate", models::Crate(), 300, -.5f},
        {"tree", models::Tree(), 160},
        {"street lamp", models::StreetLamp(), 120},
        {"bench", models::Bench(), 150},
        {"hydrant", models::Hydrant(), 150},
        {"tallest tower", models::Tower({.width = 20, .depth = 20, .storeys = 25}).model, 750},
        {"shop", models::Shop().model, 400},
        {"house", models::House().model, 350},
    };
    for (const auto& [name, model, mostTriangles, base, reach] : all) {
        SCOPED_TRACE(name);
        EXPECT_LE(model.mesh->TriangleCount(), mostTriangles);
        // The crate's base of -.5 means that its origin lies half a unit above its underside.
        EXPECT_NEAR(model.mesh->Extent().min.y, base, .005f);
        for (const Vertex& vertex : model.mesh->vertices) ASSERT_NEAR(Length(vertex.normal), 1, 1e-3f);
        if (model.skeleton) ExpectPiecesNearTheirBones(model, reach);
    }
}

TEST_F(ModelCatalogue, ABuildingsSizeIsThatOfItsWalls) {
    for (const Building& building : {models::Tower({.width = 14, .depth = 22}), models::Shop({.width = 13}),
                                     models::House({.depth = 12, .storeys = 1})}) {
        Bounds footprint;
        for (const Vertex& vertex : building.model.mesh->vertices) {
            // Only what touches the ground counts, so that parts jutting out higher up do not
            // widen the footprint.
            if (vertex.position.y < .01f) footprint.Include(vertex.position);
        }
        EXPECT_THAT(footprint.Size(), IsNear(Flat(building.size), .2f));
    }
}

TEST_F(ModelCatalogue, MeshesAreSharedAndASkinIsOnlyAnotherSwatch) {
    EXPECT_EQ(models::Car(palette::Blue).mesh, models::Car(palette::Blue).mesh);
    // A car's paint is part of what its mesh is shared by, unlike the robot's livery below.
    EXPECT_NE(models::Car(palette::Blue).mesh, models::Car(palette::Mint).mesh);

    const auto shows = [](const ModelData& model, Color color) {
        const Bitmap& swatch = model.material->texture->Picture();
        return std::ranges::any_of(model.mesh->vertices, [&](const Vertex& vertex) {
            // Reads the pixel that the vertex's uv picks from the swatch's first row. Merely
            // finding a colour in the picture would not prove that the model uses it.
            return swatch.At(vertex.uv.x * swatch.Size().x, 0) == color.Bytes();
        });
    };
    Livery violet = liveries::Hero;
    violet.second = palette::Violet;
    const ModelData plain = models::Robot(), skinned = models::Robot(violet);
    EXPECT_EQ(plain.mesh, skinned.mesh);
    EXPECT_TRUE(shows(plain, palette::Teal));
    // Just the second colour was replaced, so teal must vanish from the skinned robot while the
    // mesh stays the same object.
    EXPECT_FALSE(shows(skinned, palette::Teal));
    EXPECT_TRUE(shows(skinned, palette::Violet));
}

}  // namespace
