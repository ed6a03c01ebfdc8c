#include "content/screens/play/charge_gauges.h"

#include "content/screens/theme.h"

using namespace theme;

namespace {

// Side by side below the stamina bar's place, clear of the mini map's button with their badges.
constexpr Place FireTorchPlace{anchor::TopLeft, {268, -134}, {130, 0}};
constexpr Place TornadoPlace{anchor::TopLeft, {458, -134}, {130, 0}};

Slider& AddCharge(Object& parent, std::string name, Color color, const Symbol& badge, const Place& place) {
    Slider& gauge = AddGauge(parent, std::move(name), color, place);
    AddBadge(gauge.Self(), badge);
    return gauge;
}

}  // namespace

ChargeGauges AddChargeGauges(Object& parent) {
    return {.fireTorch = AddCharge(parent, "FireTorchCharge", palette::Orange, "whatshot", FireTorchPlace),
            .tornado = AddCharge(parent, "TornadoCharge", palette::Sky, "cyclone", TornadoPlace)};
}
