// Hides the gap between 50 physics steps and 60 frames a second. An object with this component is *shown*
// part of the way through its last step. Bodies have one; give one to anything else that moves in physics
// steps, such as a camera that is turned there.
//
// Late steps and drawing see the smoothed pose, so a camera that follows in a late step is smooth too. All
// else sees the true pose, and so do physics queries at any time.
#pragma once

#include "platform/math/rotation.h"
#include "platform/scene/component.h"

class StepSmoothing : public EngineComponent {
public:
    // The runtime calls these round each physics step.
    static void BeforeStep();
    static void AfterStep();

    // Smoothed poses are in place while one of these lasts.
    class Shown {
    public:
        Shown();
        Shown(const Shown&) = delete;
        ~Shown();
    };

    // The world pose of any object as it would be without smoothing.
    static Pose TruePose(const Object& object);
    static Pose TrueLocalPose(const Object& object);

    void OnEnable() override;
    void OnDisable() override;
    void OnMoved() override;
    void OnRearranged() override;

private:
    void Apply(float fraction);
    void Restore();
    Pose TrueLocalPose() const;

    // All local.
    Pose before;
    Pose after;
    Pose actual;
    Pose smoothed;
    bool applied = false;
    // Written since it last stood still through a step. The others rest, with all three poses alike.
    bool stirring = false;
};
