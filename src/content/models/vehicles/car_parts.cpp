/*
 * Makes small add-ons in the car's own coordinates, and a wreck that reuses the whole `Car` model,
 * so these places have to follow any change to the saloon's roof or tail.
 */
#include "content/models/vehicles/car_parts.h"

#include "content/models/kit/model_builder.h"
#include "content/models/vehicles/car.h"
#include "content/palette.h"

namespace {

using namespace palette;

constexpr float RoofTop = 1.57f;
constexpr Color Soot = Lerp(Ink, Charcoal, .5f);

void SculptTaxiSign(ModelBuilder& m) {
    m.Box({.62f, .2f, .26f}, Glow(Gold, .6f)).Taper(.8f).Chamfer(.04f).On(0, RoofTop, -.3f);
    // The lettering strips lie .01 outside the sign's foot, whose faces are at -.17 and -.43.
    m.Panel({.44f, .1f}, Ink).At(0, RoofTop + .1f, -.16f);
    m.Panel({.44f, .1f}, Ink).Yaw(180).At(0, RoofTop + .1f, -.44f);
}

void SculptBrakeLights(ModelBuilder& m) {
    m.Box({.34f, .19f, .04f}, Glow(Red, 2)).At(.55f, .74f, -1.99f).Mirror();
    m.Box({.3f, .05f, .04f}, Glow(Red, 2)).At(0, 1.52f, -1.4f);
}

}  // namespace

ModelData models::TaxiSign() { return Built<SculptTaxiSign>(); }
ModelData models::CarBrakeLights() { return Built<SculptBrakeLights>(); }

ModelData models::CarWreck() {
    ModelData wreck = Car(Soot);
    // Sooted over whatever paint it had.
    Material charred = wreck.material ? *wreck.material : Material{};
    // Changes a copy of the material, so whatever else shares the car's own keeps its colour. A
    // car without one starts from the default.
    charred.color = Lerp(colors::White, Soot, .7f);
    wreck.material = MakeMaterial(charred);
    return wreck;
}
