// A point of view that draws nothing itself: every running `CameraRig` goes to the one switched on last.
// Content places them; rules and timelines only show and hide their objects.
//
//     auto& pan = quest.AddHiddenChild("Pan").SetPosition(vantage).Add<VirtualCamera>();
//     pan.LookAt = boss;
#pragma once

#include <optional>

#include "platform/base/time.h"
#include "platform/scene/object.h"

class VirtualCamera : public EngineComponent {
public:
    float FieldOfView = 60;
    // Seconds that a rig takes to come here, in place of its own `BlendTime`; 0 cuts.
    std::optional<float> BlendTime;

    // When set, it moves its object to `FollowOffset` from the target, turned by the target's yaw.
    Ref<Object> Follow;
    Vec3 FollowOffset{0, 2, -6};
    // When set, it turns its object to the point at `LookOffset` from the target, along the world's axes.
    Ref<Object> LookAt;
    Vec3 LookOffset;
    // About the seconds by which each lags behind. Being switched on, it starts without any lag.
    float FollowDamping = 0;
    float LookDamping = 0;
    Time::Base Clock = Time::Base::Game;

    // The one switched on last of those that are on; empty when none is.
    static Ref<VirtualCamera> Live();
    // For the rig, once a frame.
    static void TrackAll();

    void OnEnable() override;
    void OnDisable() override;

private:
    void Track();
    float CatchUp(float damping) const;

    bool tracking = false;
};
