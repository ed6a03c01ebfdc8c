// Plays a list of an animator's states round and round, each with an action of its own: a figure on show, or
// one in the background of a cut scene. A scene attaches it.
#pragma once

#include <string>
#include <vector>

#include "core/helpers/object_list.h"
#include "platform/base/event.h"

class Animator;

struct Animationdata {
    std::string Animation;  // a state's name
    // How many seconds the *next* entry lasts.
    float time = 0;
    // Seconds from the start of this entry to its action.
    float EventTime = 0;
    Event<> Action;
};

class AnimationManager : public Component {
public:
    std::vector<Animationdata> AnimationdataContainer;
    Ref<Animator> animator;
    // The entry that plays and the seconds left of it. The one that it starts with plays without its action.
    int index = 0;
    float time = 3;
    // Switched when it is disabled.
    ObjectList ObjectsToEnable;
    ObjectList ObjectsToDisable;

private:
    void OnStart() override;
    void OnUpdate() override;
    void OnDisable() override;

    const Animationdata& Current() const { return AnimationdataContainer.at(index); }
    void PlayCurrent();
    Routine RunAction(Animationdata entry);
};
