// The city as the hero sees it: from the pavement of each district and from high above, every view within
// the drawing budget. Set LIRRA_CITY_SHOTS to a folder to keep the pictures.

#include "content/city/city.h"
#include "content/city/city_plan.h"
#include "platform/navigation/navigation.h"
#include "platform/render/camera.h"
#include "support/sheets.h"

namespace {

// A median frame of 16.7 ms on software GL leaves room for this much scenery besides the city's population.
constexpr int TriangleBudget = 80'000;
constexpr int DrawCallBudget = 400;
// As the hero's camera sees.
constexpr float FarPlane = 300;

class CityViews : public PictureTest {
protected:
    CityViews() {
        Screen::SetSize({1280, 720});
        AddObject("City", city::BuildCity);
        Step();
        auto& camera = AddObject("Camera").Add<Camera>();
        camera.FarClip = FarPlane;
        camera.FieldOfView = 55;
    }

    DrawStats Look(const char* name, Vec3 from, Vec3 at) {
        Camera::Main()->Self().SetPosition(from).LookAt(at);
        const DrawStats stats = TakePicture();
        KeepIfAsked(picture, "LIRRA_CITY_SHOTS", name);
        std::cout << name << ": " << stats.triangles << " triangles, " << stats.drawCalls << " draw calls\n";
        return stats;
    }
};

Vec3 StreetCorner(int column, int row) {
    const city::BlockSpot block = city::Block(column, row);
    return block.area.min + Vec3(-2, 1.7f, -2);
}

TEST_F(CityViews, EachDistrictIsDrawnWithinBudgetFromTheStreetAndFromAbove) {
    const struct {
        const char* name;
        Vec3 from, at;
    } views[] = {
        {"towers", StreetCorner(3, 3), city::Block(4, 4).Centre() + Vec3(0, 30, 0)},
        {"towers_avenue", city::HeroStart() + Vec3(0, 1.7f, 0), city::HeroStart() + Vec3(0, 8, 200)},
        {"shops", StreetCorner(2, 1) + Vec3(0, 0, 0), city::Block(2, 1).Centre() + Vec3(-30, 3, 10)},
        {"houses", StreetCorner(6, 1), city::Block(6, 1).Centre() + Vec3(-10, 2, 10)},
        {"park", StreetCorner(5, 4), city::Block(6, 5).Centre()},
        {"harbour", StreetCorner(1, 1), city::Block(0, 0).Centre() + Vec3(-40, 0, -40)},
        {"rooftop", city::Block(4, 4).Centre() + Vec3(0, 95, -10), city::Block(4, 0).Centre()},
        {"under_the_ceiling", {-60, city::Ceiling - 10, -300}, {0, 0, -20}},
    };
    for (const auto& [name, from, at] : views) {
        SCOPED_TRACE(name);
        const DrawStats stats = Look(name, from, at);
        EXPECT_LE(stats.triangles, TriangleBudget);
        EXPECT_LE(stats.drawCalls, DrawCallBudget);
    }
    // The whole island, as nobody sees it in play: for the pictures only.
    Camera::Main()->FarClip = 2000;
    Look("overview", {0, 700, -700}, {0, 0, 0});
}

}  // namespace
