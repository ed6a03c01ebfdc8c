#include "content/city/city.h"

#include "content/city/city_parts.h"
#include "content/skies.h"
#include "platform/render/atmosphere.h"

namespace city {
namespace {

// The streets melt into the sky just before the far plane of the hero's camera, at about 300 m.
constexpr Haze CityHaze{60, 300};

// The title's late afternoon, with the sun low in the south-west so that avenues running north and south
// have one side in the sun and the other in cool shade.
constexpr Sky AfternoonSky = [] {
    Sky sky = skies::Day;
    sky.clouds = 26;
    return sky;
}();

}  // namespace

void BuildCity(Object& root) {
    auto& atmosphere = root.Add<Atmosphere>();
    atmosphere.Sky = AfternoonSky;
    atmosphere.Haze = CityHaze;
    Surveyor surveyor(root);
    LayStreets(surveyor);
    LayShore(surveyor);
    LayDistricts(surveyor);
    LayStreetFurniture(surveyor);
    surveyor.Finish();
    // The map is painted from the same layouts as the batches, so it is painted while they are remembered.
    MapPicture();
}

}  // namespace city
