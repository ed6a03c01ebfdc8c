// Lends the `Camera` on its object to the `VirtualCamera` switched on last, blending from one view to the
// next, and back to the camera's own when none is on. Content adds it; rules set its pace and watch for
// blends.
//
// It works after the late steps, and gives the camera its own pose and field of view back before the next
// frame's steps, so the rule that drives the camera carries on undisturbed. Only the view of a virtual camera
// that follows something stays in place, since the game is played through that one.
//
// At time scale 0 a blend in game time stands still, and still counts as one. A cut always happens, and a rig
// that has just been switched on cuts.
#pragma once

#include "platform/sequence/virtual_camera.h"

class Camera;

class CameraRig : public EngineComponent {
public:
    // Seconds, read as a blend begins; 0 cuts.
    float BlendTime = 2;
    Time::Base Clock = Time::Base::Game;

    // Both as of the last picture.
    bool IsBlending() const { return blendLeft > 0; }
    // What it shows or is blending to; empty for the camera's own view.
    Ref<VirtualCamera> ActiveCamera() const { return active; }

    // The runtime calls these once a frame.
    static void HandBackAll();
    static void TakeOverAll();

    void OnEnable() override;
    void OnDisable() override;

private:
    struct View {
        Pose pose;
        float fieldOfView = 0;
    };

    void TakeOver();
    void NoticeSwitch();
    void HandBack();

    Ref<Camera> camera;
    Ref<VirtualCamera> active;
    std::optional<View> own;        // with a local pose; set while the camera is lent
    std::optional<View> lastShown;  // in the world, like the next
    View blendStart;
    float blendLength = 0;
    float blendLeft = 0;
};
