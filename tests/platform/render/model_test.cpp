/*
 * Checks how models are drawn: bones, facing, tints, blending and static batches. The tests place
 * cards or a two-boned puppet before the camera, which looks along +Z, and compare pixels, bounds
 * and draw statistics. Look takes a new picture after a change, and SeenAt reads further points
 * from it. Positions are chosen so that a wrong turn, order or mirror image gives a different
 * colour.
 */
#include "platform/render/cards.h"
#include "platform/render/static_batch.h"

namespace {

using namespace cards;

constexpr Vec3 Ahead{0, 0, 10};

// A red trunk, and a green hand on an arm that reaches out to the right.
ModelData Puppet() {
    auto mesh = std::make_shared<Mesh>();
    AddSquare(*mesh, {0, 1, 0}, 1, Red, 0);
    AddSquare(*mesh, {4, 1, 0}, 1, Green, 1);
    // Each bone names its parent by index, -1 for none, and stands in the model's space, so the
    // arm's local position is (1, 1, 0) less (0, 1, 0). The last argument of AddSquare above ties
    // a square to one of these bones.
    const Skeleton skeleton{{{"Trunk", -1, {0, 1, 0}}, {"Arm", 0, {1, 1, 0}}}};
    return {mesh, MakeMaterial({.lit = false}), std::make_shared<Skeleton>(skeleton)};
}

using Models = CardTest;

TEST_F(Models, PiecesFollowTheirBonesInOneCallAndHideWithThem) {
    Object& puppet = AddObject("Puppet").SetPosition(Ahead);
    const Model& model = puppet.Add<Model>(Puppet());
    Object& arm = *puppet.Find("Arm");
    EXPECT_EQ(arm.Path(), "Puppet/Trunk/Arm");
    EXPECT_THAT(arm.LocalPosition(), IsNear(Vec3(1, 0, 0)));
    EXPECT_THAT(Look({4, 1, 10}), LooksLike(Green));

    arm.SetLocalEuler({0, 0, 90});
    EXPECT_EQ(TakePicture().drawCalls, 1);
    // The hand is 3 to the right of the arm's joint at (1, 1), so a quarter turn takes it 3 above,
    // to (1, 4). Being 1 wide, it ends at 1.5 and 4.5, which the bounds must follow.
    EXPECT_THAT(SeenAt({1, 4, 10}), LooksLike(Green));
    EXPECT_THAT(SeenAt({4, 1, 10}), LooksLike(colors::Black));
    EXPECT_THAT(model.WorldBounds().max, IsNear(Vec3(1.5f, 4.5f, 10)));

    arm.Hide();
    EXPECT_THAT(Look({1, 4, 10}), LooksLike(colors::Black));
    Destroy(arm);
    Step();
    // The mesh still refers to the destroyed bone, and the trunk must be drawn regardless.
    EXPECT_THAT(Look({0, 1, 10}), LooksLike(Red));
}

TEST_F(Models, TwoOnOneObjectShareBonesAndAMeshThatDoesNotFitIsRefused) {
    Object& puppet = AddObject("Puppet").SetPosition(Ahead);
    Model& body = puppet.Add<Model>(Puppet());
    EXPECT_EQ(puppet.Add<Model>(Puppet()).Bones(), body.Bones());

    auto misfit = std::make_shared<Mesh>();
    // The puppet has bones 0 and 1 only.
    AddSquare(*misfit, {}, 1, Red, 2);
    body.SetMesh(misfit);
    ExpectOneError("bone 2");
    // The second model alone is drawn; the refused mesh costs its own model the call.
    EXPECT_EQ(TakePicture().drawCalls, 1);
}

TEST_F(Models, OnlyTheFrontShowsEvenWhenMirrored) {
    Model& card = AddCard(Ahead, Red);
    // A negative scale reverses the winding of the triangles, which must not be taken for the
    // back.
    card.Self().SetLocalScale({-1, 1, 1});
    EXPECT_THAT(Look(Ahead), LooksLike(Red));
    card.Self().SetLocalEuler({0, 180, 0});
    EXPECT_THAT(Look(Ahead), LooksLike(colors::Black));
    card.GetMaterial()->twoSided = true;
    EXPECT_THAT(Look(Ahead), LooksLike(Red));
}

TEST_F(Models, AMaterialIsSharedButTintAndFlashAreNot) {
    const ModelData data = Card(colors::White);
    Model& hit = AddObject("Hit").SetPosition(Ahead).Add<Model>(data);
    const Model& other = AddObject("Other").SetPosition({4, 0, 10}).Add<Model>(data);
    data.material->texture = std::make_shared<Texture>(Bitmap({1, 1}, {1, 1, 0}));
    hit.Tint = Green.WithAlpha(0.5f);
    // The yellow texture times green leaves green, and half the alpha over black halves it.
    EXPECT_THAT(Look(Ahead), LooksLike(Green.Shaded(0.5f)));

    hit.Tint = Green;
    hit.Flash(Blue, 1);
    EXPECT_THAT(Look(Ahead), LooksLike(Blue));
    // The other model uses the same material: it has the texture, set after both were made, but
    // neither tint nor flash.
    EXPECT_THAT(SeenAt(other.Position()), LooksLike(Color{1, 1, 0}));
    Wait(1s);
    EXPECT_THAT(Look(Ahead), LooksLike(Green));
}

TEST_F(Models, ProgressRevealsAMaterialFromItsStart) {
    AddCard(Ahead, Red, 8).GetMaterial()->progress = 0.25f;
    // The card runs from -4 to 4, so a quarter of it ends at -2, between the two points.
    EXPECT_THAT(Look({-2.5f, 0, 10}), LooksLike(Red));
    EXPECT_THAT(SeenAt({-1.5f, 0, 10}), LooksLike(colors::Black));
}

TEST_F(Models, BlendedOnesAreDrawnFarToNearAndStayBehindWalls) {
    AddCard({0, 0, 5}, Red.WithAlpha(0.5f));
    AddCard({0, 0, 20}, colors::White.WithAlpha(0.5f));
    AddCard({0, 0, 8}, Green.WithAlpha(0.5f));
    AddCard({0, 0, 10}, Blue);
    // The blue wall hides the white card behind it. Green over blue gives (0, 0.5, 0.5), then red
    // over that (0.5, 0.25, 0.25). The cards were added in another order, so drawing them as added
    // would show.
    EXPECT_THAT(Look(Ahead), LooksLike(Color{0.5f, 0.25f, 0.25f}));

    AddCard({0, 0, 3}, Green.WithAlpha(0.5f)).GetMaterial()->blend = Blend::Additive;
    // Additive blending adds half of the green and takes nothing away, so only the middle value
    // rises, by 0.5.
    EXPECT_THAT(Look(Ahead), LooksLike(Color{0.5f, 0.75f, 0.25f}));
}

TEST_F(Models, ABatchDrawsOneCallForEachMaterialAndSquareInView) {
    const ModelData red = Card(Red);
    StaticBatch batch({.squareSize = 50});
    for (int i = 0; i < 10; ++i) {
        for (float z : {20, -70, 120}) batch.Add(red, {2 + i, 0, z});
    }
    // Mirrored and turned at once, so the batch has to keep its front facing the camera.
    batch.Add(red, {4, 6, 20}, Euler(0, 0, 45), {-2, 2, 2});
    batch.Add(Card(Green), {4, -6, 20});
    batch.Build(AddObject("Street"));

    const DrawStats stats = TakePicture();
    // Red in the squares around z = 20 and z = 120, and green in the nearer one. The ten cards at
    // -70 are behind the camera, which leaves 22 cards of two triangles.
    EXPECT_EQ(stats.drawCalls, 3);
    EXPECT_EQ(stats.triangles, 2 * 22);
    // The card is 4 wide after scaling and would end at x = 6 unturned; its corner, turned by 45
    // degrees, reaches 6.83.
    EXPECT_THAT(SeenAt({6.3f, 6, 20}), LooksLike(Red));
    EXPECT_THAT(SeenAt({4, -6, 20}), LooksLike(Green));
}

TEST_F(Models, ABatchKeepsItsTrianglesInGLAloneAndDrawsThemAgainAndAgain) {
    const ModelData red = Card(Red);
    StaticBatch batch;
    for (int i = 0; i < 3; ++i) batch.Add(red, {2 * i, 0, 20});
    Object& street = AddObject("Street");
    batch.Build(street);
    const Model& chunk = *street.Children().front()->Get<Model>();
    EXPECT_FALSE(chunk.GetMesh()->IsFreed());

    EXPECT_EQ(TakePicture().triangles, 6);
    // The first picture hands the triangles to GL and frees the vertices. Counts and bounds must
    // outlast them, since they can no longer be worked out from the mesh.
    EXPECT_TRUE(chunk.GetMesh()->IsFreed());
    EXPECT_TRUE(chunk.GetMesh()->vertices.empty());
    EXPECT_EQ(chunk.GetMesh()->TriangleCount(), 6);
    EXPECT_EQ(chunk.GetMesh()->VertexCount(), 12);
    EXPECT_THAT(chunk.WorldBounds().max.x, testing::FloatNear(5, 1e-4f));

    street.SetPosition({0, 2, 0});
    EXPECT_EQ(TakePicture().triangles, 6);
    // Moving the parent must shift the chunk without its vertices, which are gone by now.
    EXPECT_THAT(SeenAt({4, 2, 20}), LooksLike(Red));
}

}  // namespace
