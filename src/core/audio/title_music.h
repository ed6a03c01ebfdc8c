// What carries the title theme through the launch scenes and the menu, and ends it. Content adds them.
#pragma once

#include "platform/scene/component.h"

// Keeps its object across scenes. Each of those scenes may bring one: the first plays on, undisturbed.
class SplashBGM : public Component {
public:
    static inline Ref<SplashBGM> Instance;

private:
    void OnCreate() override;
};

// For a scene with music of its own: silences the theme until a later scene brings a `SplashBGM`.
class DisableSplashBGM : public Component {
private:
    void OnEnable() override;
};

// Keeps its object across scenes, up to the first whose build index is `whenDestroy` or more.
class MusiceDonotDestroy : public Component {
public:
    int whenDestroy = 0;

private:
    void OnCreate() override;
    void OnUpdate() override;
};
