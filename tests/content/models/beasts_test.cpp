#include "content/models/creatures/crocodile.h"
#include "content/models/creatures/lirra.h"
#include "content/models/creatures/snake.h"
#include "support/logged_test.h"
#include "support/matchers.h"

namespace {

using Beasts = LoggedTest;

// The hero's beasts: a hero form's budget, standing on the ground, each piece near the bone that moves it and
// on its own side of the body, so that a clip carries it along and a mirrored piece follows its own leg.
TEST_F(Beasts, EachKeepsToAHerosBudgetWithItsPiecesOnTheirBones) {
    const struct {
        const char* name;
        ModelData model;
        float reach;
        Vec3 size;
    } all[] = {
        {"lirra", models::Lirra(), .75f, {.75f, 1.35f, 1.85f}},
        {"crocodile", models::Crocodile(), .8f, {.75f, .45f, 2.9f}},
        {"snake", models::Snake(), .5f, {.45f, .26f, 3.6f}},
    };
    for (const auto& [name, model, reach, size] : all) {
        SCOPED_TRACE(name);
        EXPECT_GE(model.mesh->TriangleCount(), 1500);
        EXPECT_LE(model.mesh->TriangleCount(), 2600);
        EXPECT_NEAR(model.mesh->Extent().min.y, 0, .01f);
        EXPECT_THAT(model.mesh->Extent().Size(), IsNear(size, .15f * Length(size)));
        for (const Vertex& vertex : model.mesh->vertices) {
            const Bone& bone = model.skeleton->bones.at(vertex.bone);
            ASSERT_LT(Distance(vertex.position, bone.joint), reach) << bone.name;
            ASSERT_GE(vertex.position.x * bone.joint.x, 0) << bone.name;
        }
    }
}

}  // namespace
