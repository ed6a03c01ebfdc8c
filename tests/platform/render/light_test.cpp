/*
 * Checks sun, ambient light, shadows and haze on a white floor seen from straight above, using a
 * sky whose sun is red and whose other light is blue. The fixture sets the atmosphere, the camera
 * and the floor; a test then adds slabs or cards and compares pixels with the two colours Sunlit
 * and Shaded. Shadow positions follow from the sun's slope of 45 degrees: a shadow is shifted
 * sideways by as much as its caster is high.
 */
#include "platform/physics/collider.h"
#include "platform/render/atmosphere.h"
#include "platform/render/cards.h"
#include "platform/render/quality.h"

namespace {

using namespace cards;

// The sun is red and the rest of the light blue, so that a pixel tells which has reached it.
constexpr Sky TwoTone{
    .sunDirection{-1, 1, 0}, .sunlight{1.5f, 0, 0}, .lightFromAbove = Blue, .lightFromBelow = Blue};
// The sun strikes level ground at 45 degrees, and 1.5 times 0.71 is just over 1, so red is full
// there.
constexpr Color Sunlit{1, 0, 1};
constexpr Color Shaded = Blue;

// The camera looks straight down at a white floor.
class Light : public CardTest {
protected:
    Light() {
        Atmosphere::Current().Sky = TwoTone;
        camera->Self().SetWorldPose({{0, 20, 0}, Euler(90, 0, 0)});
        camera->Orthographic = true;
        camera->OrthographicSize = 10;
        floor = AddSlab({}, 4000);
    }

    static Model& AddSlab(Vec3 position, float side, uint8_t glow = 0) {
        auto mesh = std::make_shared<Mesh>();
        // Laid flat by the same turn as the camera's, the square shows its front to the camera
        // above.
        AddSquare(*mesh, {}, side);
        for (Vertex& vertex : mesh->vertices) vertex.glow = glow;
        return AddObject("Slab").SetWorldPose({position, Euler(90, 0, 0)}).Add<Model>(ModelData{mesh});
    }

    Ref<Model> floor;
};

TEST_F(Light, TheAmbientTintsAllButWhatGlowsOrHasItsOwnSky) {
    AddSlab({5, 1, 0}, 2, 255);
    EXPECT_THAT(Look({}), LooksLike(Sunlit));
    Atmosphere::Current().Ambient = {0, 1, 0.5f};
    // Sunlit (1, 0, 1) times the ambient (0, 1, 0.5) leaves (0, 0, 0.5).
    EXPECT_THAT(Look({}), LooksLike(Blue.Shaded(0.5f)));
    EXPECT_THAT(SeenAt({5, 1, 0}), LooksLike(colors::White));
    camera->OwnSky = TwoTone;
    EXPECT_THAT(Look({}), LooksLike(Sunlit));
}

TEST_F(Light, SceneryShadesWhatLiesBehindItFromTheSun) {
    // Shrinks the floor from 4000 to 40 on a side, which still fills the view.
    floor->Self().SetLocalScale(Vec3(0.01f));
    floor->CastsShadow = true;
    Model& roof = AddSlab({0, 6, 2}, 4);
    roof.CastsShadow = true;
    AddSlab({3, 3, 2}, 1);
    TakePicture();
    // The roof spans x from -2 to 2 at height 6, so its shadow lies from 4 to 8 on the floor. At
    // height 3 it is shifted by 3 only, which puts the small slab in it too.
    EXPECT_THAT(SeenAt({6, 0, 2}), LooksLike(Shaded));
    EXPECT_THAT(SeenAt({3, 3, 2}), LooksLike(Shaded));
    for (Vec3 open : {Vec3(0, 6, 2), Vec3(6, 0, -2), Vec3(9, 0, 2), Vec3(-6, 0, 2)}) {
        EXPECT_THAT(SeenAt(open), LooksLike(Sunlit));
    }

    Atmosphere::Current().Sky.sunDirection = {1, 1, 0};
    EXPECT_THAT(Look({-6, 0, 2}), LooksLike(Shaded));
    Quality::SetLevel(Quality::Low);
    EXPECT_THAT(Look({-6, 0, 2}), LooksLike(Sunlit));
    Quality::SetLevel(Quality::Full);
    // Draws the shadow once more at full quality, so that hiding the roof must really remove it
    // and not just find none.
    TakePicture();
    roof.Hide();
    EXPECT_THAT(Look({-6, 0, 2}), LooksLike(Sunlit));
}

TEST_F(Light, BlobShadowsLieOnTheGroundFadeWithHeightAndTakeOneCall) {
    AddObject("Ground").SetPosition({0, -0.5f, 0}).Add<BoxCollider>(Vec3(30, 1, 30));
    // Upright cards, which cannot be seen from above; the third is even behind the camera.
    const std::array places{Vec3(-8, 1, 0), Vec3(0, 12, 0), Vec3(8, 22, 0), Vec3(18, 1, 0)};
    for (Vec3 place : places) AddCard(place, Green).ShadowSize = {4, 4};

    // One call for the floor, three for the cards in view and one for the blobs together. The card
    // at height 22 is above the camera and not drawn, but its shadow is.
    EXPECT_EQ(TakePicture().drawCalls, 1 + 3 + 1);
    EXPECT_LT(SeenAt(places[0]).r, 0.6f);
    EXPECT_LT(SeenAt(places[0]).r, SeenAt(places[1]).r);
    EXPECT_LT(SeenAt(places[1]).r, SeenAt(places[2]).r);
    EXPECT_LT(SeenAt(places[2]).r, 0.98f);
    EXPECT_THAT(SeenAt(places[3]), LooksLike(Sunlit)) << "there is no collider under it";
}

TEST_F(Light, HazeSparesTheNearEndOfAHugeFloorAndMeltsFarThingsIntoTheSky) {
    camera->Self().SetWorldPose({{0, 10, 0}, NoRotation});
    camera->Orthographic = false;
    camera->Behind = Backdrop::Sky;
    Atmosphere::Current().Haze = {30, 100};
    Atmosphere::Current().Sky.clouds = 0;
    const Vec3 aloft{0, 50, 110};
    const Color sky = Look(aloft);
    // The floor's corners are about 2000 away, deep in the haze, so haze worked out at the corners
    // and spread between them would cover this near point as well.
    EXPECT_THAT(SeenAt({0, 0, 25}), LooksLike(Sunlit));
    EXPECT_THAT(SeenAt({0, 0, 150}), LooksLike(TwoTone.horizon));

    Material& far = *AddCard(aloft, Red, 10).GetMaterial();
    EXPECT_THAT(Look(aloft), LooksLike(Red));
    far.fogged = true;
    // Beyond 100 the card must take the sky's colour at that very spot, not the one at the
    // horizon.
    EXPECT_THAT(Look(aloft), LooksLike(sky));
}

TEST_F(Light, AnAtmosphereCanBeSetUpByItsSceneAndEndsWithIt) {
    const auto buildDusk = [] {
        Atmosphere::Current().Sky = TwoTone;
        Atmosphere::Current().Ambient = Red;
    };
    Restart({.scenes = {{{"Dusk"}, buildDusk}, {{"Plain"}, [] {}}}});
    // The plain scene sets nothing, so finding the default sky there shows that the dusk went with
    // its scene.
    for (const auto& [scene, sky] : {std::pair{"Dusk", TwoTone}, {"Plain", Sky()}}) {
        Scenes::Load(scene);
        Step();
        EXPECT_EQ(Atmosphere::Current().Sky, sky) << scene;
    }
}

}  // namespace
