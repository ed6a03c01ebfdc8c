#include "content/models/characters/bear_wolf.h"
#include "content/models/vehicles/hover_bike.h"
#include "support/logged_test.h"
#include "support/matchers.h"

namespace {

using BeastAndBikeModels = LoggedTest;

// A hero form's budget, on the ground, its size as its header says, and every piece near its bone and on
// its bone's side.
TEST_F(BeastAndBikeModels, EachKeepsToItsBudgetWithItsPiecesOnTheirBones) {
    const struct {
        const char* name;
        ModelData model;
        float reach;
        Vec3 size;
        int triangles;
        float floor;
    } all[] = {
        {"bear wolf", models::BearWolf(), .7f, {1.3f, 2.0f, .9f}, 2000, 0},
        // The robot rides it, which brings its own.
        {"hover bike", models::HoverBike(), 2, models::HoverBikeSize + Vec3(2.3f, 0, 0), 800, .1f},
    };
    for (const auto& [name, model, reach, size, triangles, floor] : all) {
        SCOPED_TRACE(name);
        EXPECT_NEAR(model.mesh->TriangleCount(), triangles, triangles / 2);
        EXPECT_NEAR(model.mesh->Extent().min.y, floor, .02f);
        EXPECT_THAT(model.mesh->Extent().Size(), IsNear(size, .25f * Length(size)));
        for (const Vertex& vertex : model.mesh->vertices) {
            const Bone& bone = model.skeleton->bones.at(vertex.bone);
            ASSERT_LT(Distance(vertex.position, bone.joint), reach) << bone.name;
            ASSERT_GE(vertex.position.x * bone.joint.x, 0) << bone.name;
        }
    }
}

}  // namespace
