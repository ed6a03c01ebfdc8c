#include "gameplay/navigation/offscreen_map_icon.h"

#include "platform/render/camera.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/widget.h"
#include "support/platform_test.h"

namespace {

// A mini map of 200 units that sees 100 m across, looking down on the origin.
class MiniMapIcons : public PlatformTest {
protected:
    MiniMapIcons() {
        Object& hud = AddObject("Hud");
        hud.Add<Canvas>();
        panel = AddWidget(hud, "MiniMap").Pin(anchor::Center, {}, {200, 200});
        view = AddObject("MiniMapCamera").SetPosition({0, 100, 0}).SetWorldEuler({90, 0, 0}).Add<Camera>();
        view->Orthographic = true;
        view->OrthographicSize = 50;
        view->CanBeMain = false;
        info->GraphicPrefab = [](Object& icon) {
            Widget::Of(icon).Pin(anchor::Center, {}, {20, 20});
            icon.Add<Image>();
        };
        thing = AddObject("Giver", [&](Object& giver) {
                    auto& drawer = giver.Add<OffScreenMapIconDrawer>();
                    drawer.iconInfo = info;
                    drawer.RectRoot = panel;
                    drawer.MiniMapCamera = view;
                }).SetPosition({0, 0, 10});
        Step();
    }

    OffScreenMapIconDrawer& Drawer() const { return *thing->Get<OffScreenMapIconDrawer>(); }
    float IconSize() const { return Drawer().rt->Size().x; }

    std::shared_ptr<OffscreenDrawerIconInfo> info = std::make_shared<OffscreenDrawerIconInfo>();
    Ref<Widget> panel;
    Ref<Camera> view;
    Ref<Object> thing;
};

TEST_F(MiniMapIcons, HidesInsideTheRingAndWaitsOnItWhenTheThingIsFarOff) {
    Step();
    EXPECT_FALSE(Drawer().cacheItem->IsActive());

    thing->SetPosition({300, 0, 0});
    Step();
    ASSERT_TRUE(Drawer().cacheItem->IsActive());
    const Vec2 ring = Drawer().rt->Offset();
    EXPECT_NEAR(std::abs(ring.x), 0.5f * info->CompassSize, 1);
    EXPECT_NEAR(ring.y, 0.5f, 0.01f);

    // At 60 frames a second each frame closes 8/60 of the gap to the ring's size.
    const float before = IconSize();
    Step();
    const float after = IconSize();
    EXPECT_NEAR(info->OffScreenSize - after, (info->OffScreenSize - before) * (1 - 8.f / 60), 0.01f);

    thing->SetPosition({0, 0, 10});
    Step();
    EXPECT_FALSE(Drawer().cacheItem->IsActive());
}

TEST_F(MiniMapIcons, OnTheBorderEverySideGetsTheBorderSize) {
    info->useCompassRotation = false;
    for (Vec3 far : {Vec3(-300, 0, 0), Vec3(0, 0, -300), Vec3(300, 0, 0), Vec3(0, 0, 300)}) {
        thing->SetPosition(far);
        Step(120);
        EXPECT_NEAR(IconSize(), info->OffScreenSize, 0.1f) << far.x << "," << far.z;
        const Vec2 at = Drawer().rt->Offset();
        EXPECT_NEAR(std::max(std::abs(at.x), std::abs(at.y)), 100 - info->BorderOffScreen, 0.001f);
    }
    thing->SetPosition({0, 0, 10});
    Step(120);
    EXPECT_NEAR(IconSize(), info->Size, 0.1f);
}

TEST_F(MiniMapIcons, TheIconComesAndGoesWithItsDrawer) {
    thing->SetPosition({300, 0, 0});
    Step();
    Drawer().Disable();
    EXPECT_FALSE(Drawer().cacheItem->IsActive());
    Drawer().Enable();
    EXPECT_TRUE(Drawer().cacheItem->IsActive());
}

}  // namespace
