// Where widgets meet the scene: taps that pass them, and canvases in the world or bound to a camera.
#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "platform/ui/image.h"
#include "platform/ui/world_canvas.h"
#include "support/picture_test.h"
#include "support/widget_test.h"

namespace {

// The first test leaves this layer out of the main camera's mask and gives it to a second camera,
// so each camera sees targets the other does not.
constexpr Layer MapLayer{layers::FirstGameIndex};

struct TapCounter : Component {
    void OnTap() override { ++taps; }
    int taps = 0;
};

// Spheres of radius 1 placed 3 apart along z never overlap, so depth alone decides which one a tap
// through the centre meets first.
TapCounter& AddTarget(Vec3 position, Layer layer) {
    Object& target = AddObject("Target").SetPosition(position).SetLayer(layer);
    target.Add<SphereCollider>(1.f);
    return target.Add<TapCounter>();
}

using WidgetCameras = WidgetTest;

// The zone at z = 3 is nearest but gets no tap, so the crate at z = 6 does. The veil covers the
// screen, yet lets touches pass until it is told to block them.
TEST_F(WidgetCameras, ATapThatNoWidgetTakesGoesToTheColliderThatThePlayerSees) {
    Time::SetScale(0);
    AddObject("Camera").Add<Camera>().Mask = LayerMask::All().Without(MapLayer);
    const TapCounter& zone = AddTarget({0, 0, 3}, layers::Zone);
    const TapCounter& crate = AddTarget({0, 0, 6}, layers::Default);
    const TapCounter& mapIcon = AddTarget({0, 0, 9}, MapLayer);
    auto& veil = AddWidget(screen, "Veil").Add<Image>();

    Tap(Screen::Center());
    EXPECT_EQ(crate.taps, 1);

    // A press that lands off the crate and lifts over it is no tap, so the crate's count stays at
    // 1.
    Touch(TouchPhase::Down, {10, 10});
    Touch(TouchPhase::Up, Screen::Center());
    veil.BlocksTouches = true;
    Tap(Screen::Center());
    veil.Hide();

    auto& map = AddObject("Map").Add<Camera>();
    // Though it cannot be main, this camera still takes part in the search: the icon at z = 9 gets
    // the tap, not the nearer crate.
    map.CanBeMain = false;
    map.Mask = MapLayer;
    Tap(Screen::Center());
    EXPECT_EQ(std::tuple(zone.taps, crate.taps, mapIcon.taps), std::tuple(0, 1, 1));
}

TEST_F(WidgetCameras, ACanvasBoundToACameraFillsItsViewAndGoesWithIt) {
    auto& camera = AddObject("Inset").Add<Camera>();
    // The view is 640 by 360 pixels, half of 1280 by 720, so the canvas is drawn at scale 0.5 and
    // a box of 100 spans 50, from x = 640 to 690.
    camera.Viewport = {{0.5f, 0}, {1, 0.5f}};
    screen.Get<Canvas>()->ThroughCamera = camera;
    Widget& corner = AddBox(screen, "Corner", {{0, 0}, {100, 100}}).Add<Image>().GetWidget();
    EXPECT_THAT(corner.ScreenRect(), Spans(Vec2(640, 0), Vec2(690, 50)));
    EXPECT_GT(DrawnArea(), 0);

    camera.Hide();
    EXPECT_EQ(DrawnArea(), 0);
}

using WidgetPictures = PictureTest;

// With only its own half turn about y the bar would lie edge-on to a camera on the x axis, and the
// points at z = -0.9 and 0.9 would both miss it.
TEST_F(WidgetPictures, AHealthBarInTheWorldFacesTheCameraAndLiesUnderTheScreensWidgets) {
    constexpr Color Red{1, 0, 0};
    auto& camera = AddObject("Camera").SetPosition({5, 0, 0}).LookAt({}).Add<Camera>();
    Object& bar = AddObject("Bar").SetLocalEuler({0, 180, 0}).Add<WorldCanvas>(Vec2(200, 100)).Self();
    bar.Add<Image>(colors::Black);
    AddWidget(bar, "Fill").Add<Image>(Red).SetFillAmount(0.5f);
    AddWidget(AddObject("Hud").Add<Canvas>().Self(), "Dot")
        .SetSize({20, 20})
        .Add<Image>(Sprite::Icon("stop"));

    TakePicture(Widgets::BuildOverlay());
    EXPECT_THAT(PixelAt(camera.WorldToScreen({0, 0.4f, -0.9f})), LooksLike(Red));
    EXPECT_THAT(PixelAt(camera.WorldToScreen({0, 0.4f, 0.9f})), LooksLike(colors::Black));
    EXPECT_THAT(PixelAt(Screen::Center()), LooksLike(colors::White));
}

}  // namespace
