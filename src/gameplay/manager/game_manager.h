// The hub of the open world. It ends with that scene, so whoever lasts longer asks whether there is one.
#pragma once

#include "platform/scene/component.h"

class GameManager : public Component {
public:
    static inline Ref<GameManager> Instance;

    // The root of everything that is on the screen in play.
    Ref<Object> MasterUserInterface;

    // The countdown to the first quest call, or to a later one, is armed: no quest is under way.
    bool CallScreenFirstTimeActive = false;
    bool CallScreenTimeActive = false;
    // Holds both countdowns.
    bool IsTimeStop = false;

private:
    void OnCreate() override {
        if (!Instance) Instance = this;
    }
};
