/*
 * Checks cameras by drawing coloured cards and reading pixels back, and by comparing the camera's
 * own conversions with the picture. The fixture supplies a screen of 200 by 100 and a camera at
 * the origin looking along +z, so the middle pixel is (100, 50) and y counts upwards. Camera
 * settings take effect in the next picture, so a new one must be taken before pixels are read.
 */
#include "platform/render/cards.h"

namespace {

using namespace cards;

constexpr Layer Props{layers::FirstGameIndex};

using Cameras = CardTest;

TEST_F(Cameras, XIsToTheRightAndYIsUpUnlessANegativeSizeTurnsThePicture) {
    AddCard({4, 0, 10}, Red);
    AddCard({0, 4, 10}, Green);
    TakePicture();
    EXPECT_THAT(PixelAt({135, 50}), LooksLike(Red));
    EXPECT_THAT(PixelAt({100, 85}), LooksLike(Green));

    camera->Orthographic = true;
    camera->OrthographicSize = -5;
    TakePicture();
    // A size of 5 spreads 10 units over 100 pixels, so 4 units are 40 pixels. The minus sign flips
    // both axes: 100 - 40 = 60 and 50 - 40 = 10.
    EXPECT_THAT(PixelAt({60, 50}), LooksLike(Red));
    EXPECT_THAT(PixelAt({100, 10}), LooksLike(Green));
    EXPECT_THAT(camera->WorldToScreen({4, 0, 10}), IsNear(Vec3(60, 50, 10)));
}

TEST_F(Cameras, PointsAndRaysAgreeWithThePicture) {
    camera->Self().SetWorldPose({{3, 2, -4}, Euler(10, 25, 15)});
    // An off-centre rectangle with its own proportions, so a conversion that used the whole screen
    // would miss the card.
    camera->Viewport = {{0.5f, 0.2f}, {1, 1}};
    const Vec3 point = camera->Self().PointToWorld({2, -3, 9});
    AddCard(point, Red, 1);

    for (bool orthographic : {false, true}) {
        camera->Orthographic = orthographic;
        EXPECT_THAT(Look(point), LooksLike(Red));
        const Vec3 onScreen = camera->WorldToScreen(point);
        // The depth is measured along the camera's view, and the point was placed 9 ahead of it.
        EXPECT_NEAR(onScreen.z, 9, 1e-3);
        EXPECT_THAT(camera->ScreenToWorld(onScreen), IsNear(point));
        const Ray ray = camera->ScreenRay(onScreen);
        EXPECT_THAT(ray.PointAt(Distance(ray.origin, point)), IsNear(point));
    }
    camera->Orthographic = false;
    EXPECT_LT(camera->WorldToViewport(camera->Self().PointToWorld({0, 0, -2})).z, 0);
    // At the camera's own position the depth is zero, and dividing by it must not leak out as an
    // infinity.
    EXPECT_TRUE(IsFinite(camera->WorldToViewport(camera->Position())));
}

TEST_F(Cameras, WhatCannotBeSeenIsNeitherDrawnNorCalledVisible) {
    Model& card = AddCard({}, Red);
    card.Self().SetLayer(Props);
    camera->FarClip = 100;
    const auto expectSeen = [&](Vec3 position, bool seen) {
        card.Self().SetPosition(position);
        EXPECT_EQ(TakePicture().triangles, seen ? 2 : 0) << testing::PrintToString(position);
        EXPECT_EQ(card.IsVisible(), seen) << testing::PrintToString(position);
    };
    // At a depth of 10 the view ends about 11.5 to the side, and the card spans 11 to 13. At 13 it
    // begins at 12 and is out.
    expectSeen({12, 0, 10}, true);  // only its edge
    for (Vec3 outside : {Vec3(13, 0, 10), Vec3(0, -7, 10), Vec3(0, 0, -5), Vec3(0, 0, 101)}) {
        expectSeen(outside, false);
    }

    // The short limit belongs to another layer and must not touch this card.
    camera->SetCullDistance(layers::Default, 5);
    camera->SetCullDistance(Props, 50);
    expectSeen({0, 0, 49}, true);
    expectSeen({0, 0, 51}, false);
    // Zero lifts the layer's limit, leaving only the far plane.
    camera->SetCullDistance(Props, 0);
    expectSeen({0, 0, 51}, true);

    // The card still stands at 51 from the last check, just beyond its own limit.
    card.VanishDistance = 50;
    EXPECT_EQ(TakePicture().triangles, 0);
    camera->Mask = layers::Default;
    expectSeen({0, 0, 10}, false);
}

TEST_F(Cameras, LaterOnesDrawOverEarlierOnesWithinTheirRectangles) {
    AddCard({0, 0, 5}, Red, 100);
    AddCard({0, 0, 20}, Green, 8).Self().SetLayer(Props);
    camera->Mask = layers::Default;
    camera->Order = 1;
    Camera& inset = AddCamera();
    inset.Mask = Props;
    inset.Background = Blue;
    inset.Viewport = {{0.5f, 0}, {1, 1}};
    TakePicture();
    // The inset's order is below 1, so the main camera draws later and covers it.
    EXPECT_THAT(PixelAt({150, 50}), LooksLike(Red));

    inset.Order = 2;
    TakePicture();
    EXPECT_THAT(PixelAt({50, 50}), LooksLike(Red));
    // The green card lies behind the red one in the world, yet shows, so depth from the earlier
    // camera must not count.
    EXPECT_THAT(PixelAt({150, 50}), LooksLike(Green));
    EXPECT_THAT(PixelAt({105, 50}), LooksLike(Blue));

    inset.Behind = Backdrop::None;
    TakePicture();
    EXPECT_THAT(PixelAt({150, 50}), LooksLike(Green));
    // With no backdrop, whatever the earlier camera drew stays visible around the card.
    EXPECT_THAT(PixelAt({105, 50}), LooksLike(Red));
}

TEST_F(Cameras, TheMainOneIsTheTopmostThatLooksAtTheWorld) {
    AddCamera().DrawToTexture({8, 8});
    AddCamera().CanBeMain = false;
    EXPECT_EQ(Camera::Main(), camera);
    Camera& cutScene = AddCamera();
    // Neither order was set, so among equals the camera added later is on top.
    EXPECT_EQ(Camera::Main(), Ref(&cutScene));
    cutScene.Hide();
    EXPECT_EQ(Camera::Main(), camera);
    camera->Disable();
    EXPECT_FALSE(Camera::Main());
}

}  // namespace
