#include "gameplay/navigation/map_path_creator.h"

#include "core/settings/keys.h"
#include "gameplay/navigation/map_pointer.h"
#include "platform/navigation/nav_mesh.h"
#include "platform/physics/collider.h"
#include "platform/render/effects/line_renderer.h"
#include "platform/storage/settings.h"
#include "support/platform_test.h"

namespace {

// Two islands of ground with sea between them, the marker over the first.
class Route : public PlatformTest {
protected:
    Route() {
        Settings::SetInt(keys::GamePlayFirstRun, 1);
        AddObject("Ground")
            .Add<NavMesh>()
            .AddBox({{-40, -1, -40}, {40, 0, 40}})
            .AddBox({{200, -1, -20}, {240, 0, 20}});
        AddObject("Land").Add<BoxCollider>(Bounds{{-40, -1, -40}, {40, 0, 40}});
        marker = AddObject("Marker").SetPosition({-30, 50, 0});
        marker->Add<MapPointer>();
        here = AddObject("Here").SetPosition({30, 0, 30});
        island = AddObject("Island").SetPosition({220, 0, 0});
        route = AddObject("Route", [](Object& root) {
                    auto& route = root.Add<MapPathCreator>();
                    route.lineRenderer = root.AddChild("MapLine").Add<LineRenderer>();
                    route.onRoadLineRenderer = root.AddChild("RoadLine").Add<LineRenderer>();
                    route.lineOffset = {0, 10, 0};
                    route.RoadlineOffset = {0, 0.3f, 0};
                    route._LayerMask = layers::Castable;
                }).Get<MapPathCreator>();
        Step(2);
    }

    Ref<Object> marker, here, island;
    Ref<MapPathCreator> route;
};

TEST_F(Route, DrawsBothLinesToTheTargetAndKeepsItsLastShapeWhenThereIsNoWay) {
    route->SetTarget(*here);
    Step();
    const std::vector<Vec3> drawn = route->onRoadLineRenderer->Points;
    ASSERT_GE(drawn.size(), 2u);
    EXPECT_THAT(drawn.front(), IsNear(Vec3(-30, 0.3f, 0), 0.5f));
    EXPECT_THAT(drawn.back(), IsNear(Vec3(30, 0.3f, 30), 0.5f));
    EXPECT_THAT(route->lineRenderer->Points.back(), IsNear(Vec3(30, 10, 30), 0.5f));

    // Over the sea the ray finds nothing: the last ground stands for the marker.
    marker->SetPosition({100, 50, 0});
    route->SetTarget(*island);
    Step();
    EXPECT_THAT(route->StartTransform, IsNear(Vec3(-30, 0, 0), 0.5f));
    EXPECT_EQ(route->onRoadLineRenderer->Points, drawn);

    route->HideLine();
    Step();
    EXPECT_TRUE(route->lineRenderer->Points.empty());
    EXPECT_TRUE(route->onRoadLineRenderer->Points.empty());
}

TEST_F(Route, TheMapToggleInTheTutorialOnlyHides) {
    route->mapToggle();
    EXPECT_FALSE(route->lineRenderer->Self().IsActive());
    EXPECT_FALSE(route->onRoadLineRenderer->Self().IsActive());
    route->mapToggle();
    EXPECT_TRUE(route->onRoadLineRenderer->Self().IsActive());

    route->isTutorial = true;
    route->mapToggle();
    route->mapToggle();
    EXPECT_FALSE(route->lineRenderer->Self().IsActive());
    EXPECT_FALSE(route->onRoadLineRenderer->Self().IsActive());
}

}  // namespace
