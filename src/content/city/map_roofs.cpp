// The map's view of each placement. The colour of a top is read from the model's upward faces near its
// highest point, so that a roof, a container or a crown shows on the map as it does from a rooftop.
#include "content/city/map_roofs.h"

#include <algorithm>
#include <optional>
#include <unordered_map>

#include "content/city/city_parts.h"
#include "content/city/districts/districts.h"
#include "content/models/park/park_props.h"
#include "content/models/props/street_props.h"
#include "content/palette.h"
#include "platform/math/rotation.h"

namespace city {
namespace {

// Smaller than this on the plan, and it is lost on the map: lamps, benches, bollards.
constexpr float LeastArea = 2;
// Taller than anything else in the harbour but a crane.
constexpr float CraneHeight = 20;
constexpr float CrownAcross = 5;
// Of a model's height, from the top down: what counts as its roof.
constexpr float TopShare = .25f;

Color FromBytes(Rgba8 bytes) { return {bytes[0] / 255.f, bytes[1] / 255.f, bytes[2] / 255.f}; }

// What the map shows when a model's own lists are gone.
Color Fallback(District district) {
    using namespace palette;
    switch (district) {
        case District::Towers: return Lerp(Violet, Slate, .45f);
        case District::Shops: return Lerp(Brick, Coral, .4f);
        case District::Houses: return Lerp(Brick, Orange, .3f);
        case District::Park: return Green;
        case District::Harbour: return Lerp(Steel, Silver, .3f);
    }
    return Steel;
}

// The average colour of the faces that look up near the top.
std::optional<Color> TopColour(const Mesh& mesh) {
    static std::unordered_map<const Mesh*, std::optional<Color>> known;
    if (const auto found = known.find(&mesh); found != known.end()) return found->second;
    const Bounds extent = mesh.Extent();
    const float from = extent.max.y - TopShare * extent.Size().y;
    Vec3 sum{0};
    int count = 0;
    for (const Vertex& vertex : mesh.vertices) {
        if (vertex.normal.y < .7f || vertex.position.y < from) continue;
        const Color colour = FromBytes(vertex.color);
        sum += Vec3(colour.r, colour.g, colour.b);
        ++count;
    }
    std::optional<Color> top;
    if (count > 0) top = Color{sum.x / count, sum.y / count, sum.z / count};
    known.emplace(&mesh, top);
    return top;
}

Vec2 Plan(Vec3 world) { return {world.x, world.z}; }

Roof Outline(Vec3 foot, float yaw, Vec2 size) {
    const Quat turn = Euler(0, yaw, 0);
    Roof roof{.middle = Plan(foot), .size = size, .front = Normalized(Plan(turn * Vec3(0, 0, 1)))};
    for (Vec2 corner : {Vec2(-1, -1), Vec2(1, -1), Vec2(1, 1), Vec2(-1, 1)}) {
        roof.corners.push_back(Plan(foot + turn * Vec3(corner.x * size.x / 2, 0, corner.y * size.y / 2)));
    }
    return roof;
}

std::optional<Roof> RoofOf(const Placement& thing, District district) {
    static const MeshPtr tree = models::Tree().mesh;
    static const MeshPtr fountain = models::Fountain().mesh;
    const MeshPtr& mesh = thing.model.mesh;
    const bool round = mesh == tree || mesh == fountain;
    if (!round && thing.solid.x * thing.solid.z < LeastArea) return {};
    Roof roof = Outline(thing.foot, thing.yaw, {thing.solid.x, thing.solid.z});
    roof.height = thing.solid.y;
    roof.colour =
        Lerp(mesh ? TopColour(*mesh).value_or(Fallback(district)) : Fallback(district), palette::White, .08f);
    if (mesh == tree) {
        roof.size = Vec2(CrownAcross);
        roof.height = 6;
        roof.colour = Lerp(palette::Green, palette::Lime, .3f);
    }
    if (mesh == fountain) roof.size = Vec2(2 * models::FountainRadius);
    roof.round = round;
    roof.boom = district == District::Harbour && thing.solid.y >= CraneHeight;
    return roof;
}

// A moored ship: its hull from the model's extent, pointed at the bow.
std::optional<Roof> ShipOf(const Placement& ship) {
    if (!ship.model.mesh || ship.model.mesh->vertices.empty()) return {};
    const Bounds extent = ship.model.mesh->Extent();
    const Vec3 size = extent.Size();
    Roof roof = Outline(ship.foot, ship.yaw, {size.x, size.z});
    const Vec2 bow = roof.middle + roof.front * (size.z / 2 + size.x * .6f);
    roof.corners.insert(roof.corners.begin() + 3, bow);
    roof.height = extent.max.y + ship.foot.y;
    roof.colour = TopColour(*ship.model.mesh).value_or(palette::Brick);
    return roof;
}

float Cross(Vec2 o, Vec2 a, Vec2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

}  // namespace

std::vector<Roof> RoofsOf(const BlockSpot& block) {
    std::vector<Roof> roofs;
    for (const Placement& thing : LayBlock(block)) {
        if (auto roof = RoofOf(thing, block.district)) roofs.push_back(std::move(*roof));
    }
    for (const Placement& ship : LayMoorings(block, SeaLevel)) {
        if (auto roof = ShipOf(ship)) roofs.push_back(std::move(*roof));
    }
    // The low first, so that a tall one's roof is never hidden under a neighbour's.
    std::ranges::sort(roofs, {}, &Roof::height);
    return roofs;
}

std::vector<Vec2> Swept(const std::vector<Vec2>& corners, Vec2 offset) {
    std::vector<Vec2> points = corners;
    for (Vec2 corner : corners) points.push_back(corner + offset);
    std::ranges::sort(points, [](Vec2 a, Vec2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    // Andrew's monotone chain: the lower hull, then the upper.
    std::vector<Vec2> hull(2 * points.size());
    size_t count = 0;
    for (size_t i = 0; i < points.size(); ++i) {
        while (count >= 2 && Cross(hull[count - 2], hull[count - 1], points[i]) <= 0) --count;
        hull[count++] = points[i];
    }
    for (size_t i = points.size() - 1, lower = count + 1; i-- > 0;) {
        while (count >= lower && Cross(hull[count - 2], hull[count - 1], points[i]) <= 0) --count;
        hull[count++] = points[i];
    }
    hull.resize(count > 1 ? count - 1 : count);
    return hull;
}

std::vector<Vec2> Inset(const Roof& roof, float by) {
    const Vec2 side{roof.front.y, -roof.front.x};
    std::vector<Vec2> inset = roof.corners;
    for (Vec2& corner : inset) {
        const Vec2 out = corner - roof.middle;
        const auto shrink = [by](float reach) {
            return reach > 0 ? std::max(0.f, reach - by) : std::min(0.f, reach + by);
        };
        corner = roof.middle + side * shrink(Dot(out, side)) + roof.front * shrink(Dot(out, roof.front));
    }
    return inset;
}

}  // namespace city
