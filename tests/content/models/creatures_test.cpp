/*
 * Checks the dog and dragon meshes without drawing them: triangle count, feet on the ground,
 * overall size, and each vertex against the bone that carries it.
 */
#include "content/models/creatures/attack_dog.h"
#include "content/models/creatures/dragon.h"
#include "support/logged_test.h"
#include "support/matchers.h"

namespace {

using Creatures = LoggedTest;

TEST_F(Creatures, EachKeepsToItsBudgetWithItsPiecesOnTheirBones) {
    const struct {
        const char* name;
        ModelData model;
        float reach;
        Vec3 size;
    } all[] = {
        {"dog", models::AttackDog(), .45f, {.3f, .9f, 1.55f}},
        {"dragon", models::Dragon(), 4.5f, {12, 3.3f, 8}},
    };
    for (const auto& [name, model, reach, size] : all) {
        SCOPED_TRACE(name);
        EXPECT_GE(model.mesh->TriangleCount(), 400);
        EXPECT_LE(model.mesh->TriangleCount(), 900);
        EXPECT_NEAR(model.mesh->Extent().min.y, 0, .01f);
        // The slack grows with the model: about .45 for the dog and 3.7 for the dragon.
        EXPECT_THAT(model.mesh->Extent().Size(), IsNear(size, .25f * Length(size)));
        for (const Vertex& vertex : model.mesh->vertices) {
            const Bone& bone = model.skeleton->bones.at(vertex.bone);
            ASSERT_LT(Distance(vertex.position, bone.joint), reach) << bone.name;
            // The product is negative only when vertex and joint lie on opposite sides: .2 with
            // -.1 fails. A joint at exactly x = 0 accepts either side.
            ASSERT_GE(vertex.position.x * bone.joint.x, 0) << bone.name;
        }
    }
}

}  // namespace
