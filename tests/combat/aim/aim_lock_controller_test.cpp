/*
 * Points a fixed camera at a wall and checks which enemy the aim assist locks on to, and where the
 * crosshair and the aiming ray then go. The wall gives the centre ray a point to hit, and enemies
 * are judged by their distance from that point. Tests add enemies or move and hide the wall, then
 * step so that the lock is worked out anew.
 */
#include "combat/aim/aim_lock_controller.h"

#include "combat/aim/aim_lockable.h"
#include "core/layers.h"
#include "core/tags.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "platform/render/screen.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "support/platform_test.h"

namespace {

class Lockable : public Component, public IAimLockable {};

// A camera at the origin looking along z at a wall 20 m away, with both crosshairs at the screen's centre.
class AimAssist : public PlatformTest {
protected:
    AimAssist() {
        wall = AddObject("Wall", [](Object& wall) {
            // The wall is 1 m thick, so a centre at 20.5 puts its near face at z = 20.
            wall.SetLayer(layers::Buildings).SetPosition({0, 0, 20.5f});
            wall.Add<BoxCollider>(Vec3(60, 60, 1));
        });
        Object& eye = AddObject("Eye", [](Object& eye) { eye.Add<Camera>(); });
        AddObject("Hud", [this, &eye](Object& hud) {
            hud.Add<Canvas>();
            Object& normal = AddWidget(hud, "CrossHair").Pin(anchor::Center, {0, 0}, {32, 32}).Self();
            locked = AddWidget(hud, "LockedCrossHair").Pin(anchor::Center, {0, 0}, {32, 32}).Self();
            locked->Add<Image>(colors::White);
            aim = hud.Add<AimLockController>();
            aim->currentPlayerCamera = eye.Get<Camera>();
            aim->normalCrossHair = normal;
            aim->lockedCrossHair = locked;
            // Buildings must be in the mask along with characters, or the ray would pass through
            // the wall and there would be no point to search around.
            aim->targetLayers = LayerMask{layers::Buildings, layers::Characters};
        });
        Step();
    }

    static Object& AddEnemy(Vec3 position, std::string name = "Enemy") {
        return AddObject(std::move(name), [position](Object& enemy) {
            enemy.SetTag(tags::Enemy).SetLayer(layers::Characters).SetPosition(position);
            enemy.Add<SphereCollider>(0.5f);
            enemy.Add<Lockable>();
        });
    }

    Vec2 LockedOnScreen() const { return locked->Get<Widget>()->ScreenPosition(); }
    Color Tint() const { return locked->Get<Image>()->GetColor(); }

    Ref<Object> wall;
    Ref<Object> locked;
    Ref<AimLockController> aim;
};

TEST_F(AimAssist, TheNearestLockableWithinReachOfWhereTheCrosshairPointsLocks) {
    Object& far = AddEnemy({12, 0, 20}, "Far");
    Step();
    EXPECT_FALSE(aim->CurrentLockedTarget) << "12 m off is beyond reach, though inside the search";

    // From the aimed point (0, 0, 20) this one is about 4.1 m away and the next 6.1 m, so the
    // nearer wins.
    Object& near = AddEnemy({4, 0, 19}, "Near");
    AddEnemy({-6, 0, 19}, "Next");
    Step();
    EXPECT_EQ(aim->CurrentLockedTarget, Ref<Object>(near));
    EXPECT_EQ(Tint(), AimLockController::LockedTint);
    const Vec3 onScreen = aim->currentPlayerCamera->WorldToScreen(near.Position());
    EXPECT_THAT(LockedOnScreen(), IsNear(Vec2(onScreen), 0.5f));
    // The direction to the locked enemy has an x of about 4 / 19.4 = 0.21, whereas straight ahead
    // it would be 0.
    EXPECT_GT(aim->GetRayFromPlayerCamera().direction.x, 0.1f) << "the rope and guns aim at the lock";
    Destroy(far);
}

TEST_F(AimAssist, ATargetBehindTheCameraNeverLocks) {
    // With the wall's face at z = 3 the enemy is 8 m from the aimed point and not 25, closer than
    // the 12 m that is out of reach above.
    wall->SetPosition({0, 0, 3.5f});
    AddEnemy({0, 0, -5});
    Step(2);
    EXPECT_FALSE(aim->CurrentLockedTarget);
}

TEST_F(AimAssist, WithNothingUnderTheCrosshairTheLockIsLostAndTheCrosshairGlidesHome) {
    AddEnemy({4, 0, 19});
    Step();
    ASSERT_TRUE(aim->CurrentLockedTarget);

    // The enemy stands 4 m to the side, so without the wall the centre ray meets nothing.
    wall->Hide();
    Step();
    EXPECT_FALSE(aim->CurrentLockedTarget) << "no hit, no lock";
    EXPECT_EQ(Tint(), AimLockController::FreeTint);
    Wait(0.35s);
    EXPECT_THAT(LockedOnScreen(), IsNear(Screen::Center(), 0.5f));
    EXPECT_THAT(aim->GetRayFromPlayerCamera().direction, IsNear(axis::Forward, 1e-3f));
}

}  // namespace
