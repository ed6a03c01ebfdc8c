#include "platform/navigation/surface/nav_surface.h"

#include "platform/navigation/bake/tile_baker.h"

namespace {

// The most that the library allows, and several times what a search of the whole city takes.
constexpr int SearchNodes = 65535;

}  // namespace

NavSurface::NavSurface(const NavGeometry& geometry) : heights(geometry), extraCosts(geometry.extraCosts) {
    nav_bake::Bake(geometry, polygons);
    query.init(&polygons, SearchNodes);
}

NavView& NavSurface::View(NavAreaMask areas) {
    const auto found = std::ranges::find(views, areas, &NavView::Areas);
    return found != views.end() ? *found : views.emplace_back(*this, areas);
}
