/*
 * Checks that each enemy machine, wreck and missile has a mesh within its triangle budget, with
 * its lowest point at the expected height and normals of unit length.
 */
#include "content/models/machines/droid.h"
#include "content/models/machines/gun_bot.h"
#include "content/models/machines/gunship.h"
#include "content/models/machines/munitions.h"
#include "support/logged_test.h"

namespace {

using EnemyMachines = LoggedTest;

TEST_F(EnemyMachines, EachKeepsToItsBudgetAndSitsWhereItShould) {
    const struct {
        const char* name;
        ModelData model;
        int mostTriangles;
        // The height of the lowest point relative to the model's origin; it is negative where the
        // body hangs below that origin.
        float base;
    } all[] = {
        {"gun bot", models::GunBot(), 900, 0},
        {"gun bot wreck", models::GunBotWreck(), 900, 0},
        {"droid", models::Droid(), 900, models::DroidHover - .6f},
        {"droid wreck", models::DroidWreck(), 900, 0},
        {"gunship", models::Gunship(), 900, -.7f},
        {"gunship wreck", models::GunshipWreck(), 900, -1.2f},
        {"missile", models::EnemyMissile(), 120, -.2f},
    };
    for (const auto& [name, model, mostTriangles, base] : all) {
        SCOPED_TRACE(name);
        // A third of the budget is the least allowed, 300 of 900 or 40 of 120, so an empty or
        // half-built mesh fails too.
        EXPECT_GE(model.mesh->TriangleCount(), mostTriangles / 3);
        EXPECT_LE(model.mesh->TriangleCount(), mostTriangles);
        EXPECT_NEAR(model.mesh->Extent().min.y, base, .15f);
        for (const Vertex& vertex : model.mesh->vertices) ASSERT_NEAR(Length(vertex.normal), 1, 1e-3f);
    }
}

}  // namespace
