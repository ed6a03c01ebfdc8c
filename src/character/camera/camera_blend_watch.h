// Watches the camera rig on its player camera while it blends from one form's view to the next: the heads-up
// display and the map go away for the blend and come back a moment after it, and a car's body is held still
// meanwhile so that it does not roll off under a view that is still on its way. A cut scene's own blends are
// left alone. The switches say which kind of form the camera is for; each set one restores after the blend.
//
//     auto& watch = eye.Add<cinemachineCheckState>();   // beside the eye's `CameraRig`
//     watch.isCar = true;
#pragma once

#include "platform/base/event.h"
#include "platform/scene/component.h"

class CameraRig;

class cinemachineCheckState : public Component {
public:
    // Raised as a blend starts and as it ends. Nothing listens yet.
    static inline Event<> onCameraBlendStarted;
    static inline Event<> onCameraBlendFinished;

    Ref<CameraRig> brain;
    bool wasBlendingLastFrame = false;
    bool isRobot = false, isFlying = false, isCar = false, isAnimal = false;

    // Seconds after a blend before each kind of form has its display back.
    static constexpr float RobotRestore = 1.5f;
    static constexpr float OtherRestore = 2;

    void Delay();

private:
    void OnCreate() override;
    void OnUpdate() override;
    bool CutScenePlays() const;
};
