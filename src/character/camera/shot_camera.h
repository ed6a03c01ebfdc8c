// A camera that films a moment (a change of form seen from all round) and goes away by itself after its
// lifetime, giving the player the heads-up display and the map back. A car that the shot held still gets its
// body back. It may be shown again for the next shot.
//
//     Object& shot = AddHiddenObject("ChangeShot");
//     shot.Add<Camera>();
//     shot.Add<DeactiveCameraMainCM>().LifeTime = 1.4f;
#pragma once

#include "platform/scene/component.h"

class DeactiveCameraMainCM : public Component {
public:
    // Seconds that it shows for. A shot may lengthen it while it shows; it is back to its first value for
    // the next.
    float LifeTime = 3;
    float _LifeTime = 3;

    void Deactivate();

private:
    void OnCreate() override { _LifeTime = LifeTime; }
    void OnEnable() override;
    void OnDisable() override { LifeTime = _LifeTime; }
};
