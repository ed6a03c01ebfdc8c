// The sprint button of a character on the sample kit: while "Sprint" is held the character runs and
// animates `SprintSpeed` times faster, its stick reads full forward and takes no new finger, and its trails
// and warp show. `SprintAddOnVariant` shows a comic blur while "Run" is held; `RobotSprint` marks a rig and
// does nothing.
//
//     auto& sprint = rig.Add<SprintAddOn>();
//     sprint.JoystickInput = stick;
//     sprint.CharacterController = rig.Get<ThirdPersonCharacter>();
//     sprint.SprintSpeed = 1.8f;
#pragma once

#include <vector>

#include "platform/scene/component.h"

class CanvasGroup;
class ThirdPersonCharacter;
class TouchStick;

class SprintAddOn : public Component {
public:
    Ref<TouchStick> JoystickInput;
    // The stick's touch switch: a group that stops catching new fingers while the sprint holds the stick.
    Ref<CanvasGroup> JoyStickImage;
    Ref<ThirdPersonCharacter> CharacterController;
    std::vector<Ref<Object>> BlurryTrails;
    Ref<Object> Warp;
    bool UseBlurryTrails = false;
    bool UseWarp = false;
    float SprintSpeed = 1.5f;

private:
    void OnUpdate() override;
    void OnDisable() override;

    void Begin();
    void End();
    void ShowEffects(bool shown);

    bool sprinting = false;
};

class SprintAddOnVariant : public Component {
public:
    Ref<Object> BlurryComicStrip;

private:
    void OnUpdate() override;
};

class RobotSprint : public Component {};
