// Components that do one thing after a delay in game time. Scenes and templates attach them.
#pragma once

#include <string>

#include "platform/base/event.h"
#include "platform/scene/component.h"

// Destroys its object, counting from its start.
class AutoDestroy : public Component {
public:
    float DestroyTime = 0;

private:
    void OnStart() override;
};

// Hides its object, counting afresh each time that it is enabled.
class DeactiveDelay : public Component {
public:
    // A change after its creation holds for one showing only.
    float LifeTime = 3;

private:
    void OnCreate() override { _LifeTime = LifeTime; }
    void OnEnable() override { CallAfter(LifeTime, &Component::Hide); }
    void OnDisable() override;

    float _LifeTime = 0;
};

// Drifts along the world's forward axis for a few seconds, then hides.
class DuckController : public DeactiveDelay {
public:
    DuckController();

private:
    void OnUpdate() override;
};

// Leads from the agent's call to the agent's cut scene. The call's accept control enables it; the count goes
// on if it is hidden meanwhile, and begins again if it is enabled again.
class DelayActiveObj : public Component {
public:
    Ref<Object> BuyIntro_Panel;
    Ref<Object> UsercontrolMaps;
    float ActiveTime = 0;
    // Raised once both are hidden. Content binds the start of the cut scene to it.
    Event<> OnCutSceneDue;

private:
    void OnEnable() override;

    void HandOver();
};

// Shows the map icon of an enemy that is about to appear.
class FindIcon : public Component {
public:
    std::string EnemyIconTag;
    int ChildIndex = 0;

    // Looks for the tag 2 s from now, and does nothing if no active object has it by then.
    void FindObject();

private:
    void ShowIcon();
};
