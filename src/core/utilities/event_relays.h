// Components that turn something that happens to their object into an event, for content to bind.
#pragma once

#include "platform/base/event.h"
#include "platform/scene/component.h"

class OnEnableDisableGameObject : public Component {
public:
    Event<> onEnableGameObject;
    Event<> onDisableGameObject;

private:
    void OnEnable() override { onEnableGameObject.Raise(); }
    void OnDisable() override { onDisableGameObject.Raise(); }
};

// Lets several buttons, clips or timelines share one list of listeners.
class InvokeGivenEvent : public Component {
public:
    ::Event<> Event;

    void InvokeEvent() { Event.Raise(); }
};
