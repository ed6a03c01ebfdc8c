// The sample scene's street: buildings on all four sides, so there is no way out.
#include "content/models/buildings/buildings.h"
#include "content/models/kit/model_builder.h"
#include "content/models/props/street_props.h"
#include "content/models/vehicles/car.h"
#include "content/scenes/sample/sample_scene.h"
#include "gameplay/sample/sample_names.h"
#include "platform/navigation/nav_mesh.h"
#include "platform/physics/collider.h"
#include "platform/render/model.h"
#include "platform/render/static_batch.h"

using namespace palette;

namespace {

constexpr float Kerb = 5.5f;      // from the middle of the road
constexpr float Frontage = 9.5f;  // likewise
constexpr float KerbHeight = .12f;
constexpr float SouthEnd = -24;
constexpr float NorthEnd = 56;
// 56 - (-24) = 80, which is eight plots of 10 along each side; the middle is at z = 16, not at the
// origin.
constexpr float StreetLength = NorthEnd - SouthEnd;
constexpr float Middle = (NorthEnd + SouthEnd) / 2;
constexpr float PlotWidth = 10;

// Puts each thing into the picture, the physics and the navigation mesh at once.
class Surveyor {
public:
    // Adds the street's navigation mesh and keeps references to both, so make one surveyor per
    // street and let the street outlive it.
    explicit Surveyor(Object& street) : street(street), navigation(street.Add<NavMesh>()) {}

    // Ground is walkable, unlike what AddObstacle adds. It shares the layer that the camera is
    // told to treat as walls.
    void AddGround(const Bounds& box) {
        AddCollider(box, layers::Walls);
        navigation.AddBox(box);
    }

    void AddObstacle(const Bounds& box, Layer layer) {
        AddCollider(box, layer);
        navigation.AddBox(box, nav_areas::Obstacle);
    }

    // `size` is that of its solid part.
    void AddProp(const ModelData& model, Vec3 size, Vec3 foot, float yaw, Layer layer = layers::Default) {
        batch.Add(model, foot, Euler(0, yaw, 0));
        // The box is raised by half its height so that it stands on `foot`. It is then turned with
        // the model: a bench 1.9 wide and .6 deep at a yaw of 90 blocks .6 across the street and
        // 1.9 along it.
        const Bounds solid = Bounds::Around(axis::Up * size.y / 2.f, size);
        AddObstacle(solid.Transformed(Compose(foot, Euler(0, yaw, 0))), layer);
    }

    void AddBuilding(const Building& building, Vec3 door, float yaw) {
        // Callers give the middle of the front, while a model is placed by its centre, so this
        // steps back by half the depth. With a door at x = 9.5 facing the road, a building 8 deep
        // is centred at 13.5.
        const Vec3 foot = door - Euler(0, yaw, 0) * axis::Forward * building.size.z / 2.f;
        AddProp(building.model, building.size, foot, yaw, layers::Walls);
    }

    // The batch has collected models until now; call this once, after the last prop.
    void Finish() { batch.Build(street); }

private:
    void AddCollider(const Bounds& box, Layer layer) { street.Add<BoxCollider>(box).SetLayer(layer); }

    Object& street;
    NavMesh& navigation;
    StaticBatch batch;
};

// Looks only: the solid ground comes from LayGround, which uses the same constants so that the two
// agree.
void SculptGround(ModelBuilder& m) {
    // Raised a little above the road, as paint at the same height would flicker against it.
    constexpr float Paintwork = .02f;
    constexpr float CrossingAt = 11;
    m.Panel({100, 400}, Lime).Pitch(-90).At(Frontage + 50, 0, 0).Mirror();
    m.Panel({2 * Frontage, 10}, Slate).Pitch(-90).Row(40, {0, 0, 10});
    // Each pavement is 9.5 - 5.5 - .3 = 3.7 wide, from 5.8 to the fronts, with the kerbstone
    // filling 5.5 to 5.8. Slabs of 3.96 at steps of 4 leave thin joints, and 20 of them cover the
    // 80 of the street.
    m.Box({Frontage - Kerb - .3f, KerbHeight, 3.96f}, Silver)
        .On((Frontage + Kerb + .3f) / 2, 0, Middle)
        .Row(20, {0, 0, 4})
        .Mirror();
    m.Box({.3f, KerbHeight, StreetLength}, White).On(Kerb + .15f, 0, Middle).Mirror();
    // Rows are centred on their position, so these dashes run from 17.5 to 52.5 and the next row's
    // from -20.5 to 4.5, leaving the crossing at 11 clear on both sides.
    m.Panel({.18f, 2}, Cream).Pitch(-90).At(0, Paintwork, CrossingAt + 24).Row(8, {0, 0, 5});
    m.Panel({.18f, 2}, Cream).Pitch(-90).At(0, Paintwork, CrossingAt - 19).Row(6, {0, 0, 5});
    m.Panel({.6f, 3}, White).Pitch(-90).At(0, Paintwork, CrossingAt).Row(9, {1.15f, 0, 0});
}

void LayGround(Surveyor& surveyor) {
    // The road's top is at 0, and the pavements' boxes stand on it up to the kerb's height.
    surveyor.AddGround({{-Frontage, -1, SouthEnd}, {Frontage, 0, NorthEnd}});
    surveyor.AddGround({{Kerb, 0, SouthEnd}, {Frontage, KerbHeight, NorthEnd}});
    surveyor.AddGround({{-Frontage, 0, SouthEnd}, {-Kerb, KerbHeight, NorthEnd}});
}

void LayBuildings(Surveyor& surveyor) {
    const Building row[] = {
        models::Shop({.walls = Mint, .awning = Brick}),
        models::House({.width = PlotWidth}),
        models::Shop({.storeys = 3, .walls = Coral}),
        models::Shop({.walls = Cream, .awning = Blue}),
        models::House({.width = PlotWidth, .walls = Sand, .roof = Blue}),
        models::Shop({.storeys = 3, .walls = Violet, .awning = Brick}),
        models::Shop({.walls = Sand, .awning = Green}),
        models::Shop({.storeys = 4, .walls = Brick, .awning = Blue}),
    };
    // Stops the build if the row no longer fills the street exactly, which would leave a gap to
    // walk out by or buildings past the end.
    static_assert(std::size(row) * PlotWidth == StreetLength);
    for (size_t plot = 0; plot < std::size(row); ++plot) {
        const float z = SouthEnd + (plot + .5f) * PlotWidth;
        surveyor.AddBuilding(row[plot], {Frontage, 0, z}, -90);
        // The far side starts five buildings on, so plot 0 has row[0] facing row[5], and no
        // building faces its own twin.
        surveyor.AddBuilding(row[(plot + 5) % std::size(row)], {-Frontage, 0, z}, 90);
    }
    // Two plots side by side span -10 to 10 and so cover the whole width between the fronts; a
    // tower 20 wide does the same at the south.
    surveyor.AddBuilding(row[0], {-PlotWidth / 2, 0, NorthEnd}, 180);
    surveyor.AddBuilding(row[4], {PlotWidth / 2, 0, NorthEnd}, 180);
    surveyor.AddBuilding(models::Tower({.width = 20, .storeys = 5, .walls = Coral}), {0, 0, SouthEnd}, 0);
    // These three stand far beyond the north end, as a skyline over the roofs.
    surveyor.AddBuilding(models::Tower({.storeys = 15, .walls = Coral}), {24, 0, 150}, 180);
    surveyor.AddBuilding(models::Tower({.storeys = 19, .walls = Mint}), {-22, 0, 190}, 180);
    surveyor.AddBuilding(models::Tower({.storeys = 9}), {3, 0, 175}, 180);
}

void LayFurniture(Surveyor& surveyor) {
    constexpr float Verge = Kerb + .7f;
    constexpr float Spacing = 20;
    for (float side : {-1.f, 1.f}) {
        const float toRoad = -90 * side;
        // The sides are staggered by 6: lamps stand at -18, 2, 22 and 42 on the left, and at -12,
        // 8 and 28 on the right. Stopping 10 short of the end keeps the tree that follows each
        // lamp inside the street.
        for (float z = SouthEnd + 9 + 3 * side; z < NorthEnd - 10; z += Spacing) {
            surveyor.AddProp(models::StreetLamp(), {.3f, 5, .3f}, {side * Verge, KerbHeight, z}, toRoad);
            // The yaw comes from the position, so the trees look different from one another yet
            // the same on every run.
            surveyor.AddProp(models::Tree(), {.5f, 3, .5f}, {side * Verge, KerbHeight, z + 10}, z * 40);
        }
    }
    surveyor.AddProp(models::Bench(), {1.9f, .95f, .6f}, {-Verge, KerbHeight, 6}, 90);
    surveyor.AddProp(models::Hydrant(), {.4f, .85f, .4f}, {Verge, KerbHeight, 5}, -90);
    // The cars stand on the road just inside the kerbs, facing opposite ways on the two sides.
    surveyor.AddProp(models::Car(Blue), models::CarSize, {4.2f, 0, 17}, 0);
    surveyor.AddProp(models::Car(Gold), models::CarSize, {-4.2f, 0, 30}, 180);
    surveyor.AddProp(models::Car(Green), models::CarSize, {-4.2f, 0, -9}, 180);
}

}  // namespace

void BuildSampleStreet(Object& street) {
    // The ground is a model of its own on the street, apart from the batch that Finish builds.
    street.Add<Model>(Built<SculptGround>());
    Surveyor surveyor(street);
    LayGround(surveyor);
    LayBuildings(surveyor);
    LayFurniture(surveyor);
    surveyor.Finish();
}
