// Components for trying the engine out by hand. No scene of the game carries them; what they print goes to
// the debug log.
#pragma once

#include "platform/render/sky.h"
#include "platform/scene/component.h"

class Camera;
class VideoPlayer;

// Holds the sky against whatever else sets it.
class TestOVU : public Component {
public:
    Sky sky1;
    // Set when it is enabled; clear it to let go.
    bool isamin = false;

private:
    void OnEnable() override { isamin = true; }
    void OnUpdate() override;
};

// Winds a video back to its first frame, visibly.
class TestV : public Component {
public:
    Ref<VideoPlayer> videoPlayer;
    Ref<Camera> cam;
    // While it is winding.
    bool _rewind = false;

    void Rewind();

private:
    void OnUpdate() override;
};

// Shows that a component has started.
class InvockTesting : public Component {
public:
    int len = 1;

private:
    void OnStart() override;
};

// Shows the order of a component's call-backs, and ends its object after a few seconds.
class myTest : public Component {
private:
    void OnCreate() override { Print("created"); }
    void OnEnable() override { Print("enabled"); }
    void OnStart() override;
    void OnPhysicsStep() override { Print("physics step"); }
    void OnUpdate() override { Print("update"); }
    void OnLateUpdate() override { Print("late update"); }
    void OnDisable() override { Print("disabled"); }
    void OnDestroy() override { Print("destroyed"); }

    void Print(std::string_view step) const;
};
