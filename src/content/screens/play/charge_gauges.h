// How much fire-torch and tornado charge the hero has, as two gauges under the health bar. Their updaters
// set the range and follow the charge.
//
//     const ChargeGauges charges = AddChargeGauges(robotControls);
//     torchGauge.slider = charges.fireTorch;
#pragma once

#include "platform/base/ref.h"

class Object;
class Slider;

struct ChargeGauges {
    Ref<Slider> fireTorch, tornado;
};

ChargeGauges AddChargeGauges(Object& parent);
