// The hero's eagle and dragon: in budget, of their size, and with each piece on a bone of its own side.
#include "content/models/creatures/hero_dragon.h"
#include "content/models/creatures/robot_eagle.h"
#include "support/logged_test.h"
#include "support/matchers.h"

namespace {

using HeroFlyers = LoggedTest;

// Reach is the farthest a vertex may lie from its bone's joint, in the model's units; a piece hung
// on the wrong bone tends to exceed it.
TEST_F(HeroFlyers, EachKeepsToItsBudgetWithItsPiecesOnTheirBones) {
    const struct {
        const char* name;
        ModelData model;
        float reach;
        Vec3 size;
    } all[] = {
        {"eagle", models::RobotEagle(), 1.4f, {4, 1.4f, 2.8f}},
        {"dragon", models::HeroDragon(), 3.5f, {9, 2.7f, 6.4f}},
    };
    for (const auto& [name, model, reach, size] : all) {
        SCOPED_TRACE(name);
        EXPECT_GE(model.mesh->TriangleCount(), 600);
        EXPECT_LE(model.mesh->TriangleCount(), 2500);
        EXPECT_NEAR(model.mesh->Extent().min.y, 0, .05f);
        // A quarter of the size's length is allowed: about 1.27 for the eagle and 2.84 for the
        // dragon.
        EXPECT_THAT(model.mesh->Extent().Size(), IsNear(size, .25f * Length(size)));
        for (const Vertex& vertex : model.mesh->vertices) {
            const Bone& bone = model.skeleton->bones.at(vertex.bone);
            ASSERT_LT(Distance(vertex.position, bone.joint), reach) << bone.name;
            // The small slack forgives vertices a hair over the middle: with a joint at x = .5,
            // one may reach x = -.0002.
            ASSERT_GE(vertex.position.x * bone.joint.x, -1e-4f) << bone.name;
        }
    }
}

}  // namespace
