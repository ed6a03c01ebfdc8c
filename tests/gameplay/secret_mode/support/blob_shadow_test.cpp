// The shadow under a fighter's body: full on the ground, smaller as it rises, none over a gap.
#include "gameplay/secret_mode/support/blob_shadow.h"

#include "gameplay/secret_mode/fighters/street_layers.h"
#include "platform/physics/collider.h"
#include "platform/render/model.h"
#include "platform/ui/world_canvas.h"
#include "support/platform_test.h"

namespace {

using namespace secret_mode;
using StreetBlobShadow = PlatformTest;

// Moves one fighter through four places over a short road and reads back the shadow size that
// SimpleBlobShadow works out. The component's CurrentSize and the model's ShadowSize must agree at
// each place, while the health bar's canvas on the same fighter keeps a size of zero. Disabling
// the component at the end must clear the model's shadow as well.
TEST_F(StreetBlobShadow, ShrinksAsTheFighterRisesAndGoesWithoutGround) {
    Object& road = AddObject("Road");
    // The box is 1 high and centred at -0.5, so its top is at y = 0. It reaches from x = -5 to 5,
    // which leaves the last case, at x = 8, with no ground below.
    road.SetLayer(street_layers::Environment).Add<BoxCollider>(Vec3(10, 1, 4), Vec3(0, -0.5f, 0));
    Object& fighter = AddObject("Fighter");
    const Ref<WorldCanvas> bar = fighter.AddChild("HealthBar").Add<WorldCanvas>(Vec2(100, 10));
    const Ref<Model> body = fighter.AddChild("Body").Add<Model>(ModelData{});
    Object& hips = fighter.AddChild("Hips").SetLocalPosition({0, 1, 0});
    SimpleBlobShadow& shadow = fighter.Add<SimpleBlobShadow>();
    shadow.FollowBone = hips;
    shadow.BlobShadowSize = 0.8f;
    shadow.GroundLayerMask = street_layers::Solid;

    struct Case {
        Vec3 at;
        float size;
    };
    for (const Case& c :
         {Case{{0, 0, 0}, 0.8f}, Case{{0, 0.8f, 0}, 0.4f}, Case{{0, 3, 0}, 0}, Case{{8, 0, 0}, 0}}) {
        fighter.SetPosition(c.at);
        Step();
        EXPECT_NEAR(shadow.CurrentSize(), c.size, 1e-3f) << c.at.x << ", " << c.at.y;
        EXPECT_NEAR(body->ShadowSize.x, c.size, 1e-3f);
        EXPECT_EQ(bar->ShadowSize, Vec2(0)) << "cast by the body, not the bar over it";
    }
    shadow.Disable();
    EXPECT_EQ(body->ShadowSize, Vec2(0));
}

}  // namespace
