// The heads-up bars of the fire torch's and the tornado's charges. Each sits on the object of its ability,
// takes the full charge as its range when it starts, and shows the charge after every frame.
//
//     auto& bar = rig.Add<FireTorchUIUpdater>();
//     bar.slider = torchSlider;
#pragma once

#include "platform/scene/component.h"

class Slider;

namespace Zorvik {

class FireTorchAbility;
class TornadoAbility;

class FireTorchUIUpdater : public Component {
public:
    Ref<FireTorchAbility> ability;
    Ref<Slider> slider;

private:
    void OnStart() override;
    void OnLateUpdate() override;
};

class TornadoUIUpdater : public Component {
public:
    Ref<TornadoAbility> ability;
    float totalTornadoPower = 0;
    float currentTornadoPower = 0;
    Ref<Slider> slider;

private:
    void OnStart() override;
    void OnLateUpdate() override;
};

}  // namespace Zorvik
