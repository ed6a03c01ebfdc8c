// Components that show and hide other objects. Scenes attach them, and bind them to buttons and timelines.
#pragma once

#include "core/helpers/object_list.h"

class DisableWhenActive : public Component {
public:
    ObjectList DeactiveObjectsList;

private:
    void OnStart() override { SetAllActive(DeactiveObjectsList, false); }
};

// Swaps one object for another.
class hideAndOn : public Component {
public:
    Ref<Object> OnObject;
    Ref<Object> OffObject;

    void WhenComplete() {
        OnObject->Show();
        OffObject->Hide();
    }
};

// Two buttons that bring enemies on and take them off. Only the one that would change something shows.
class DemoEnemies : public Component {
public:
    ObjectList Enemies;
    Ref<Object> ActivateButton;
    Ref<Object> DeactivateButton;

    void ActivateEnemies(bool active) {
        SetAllActive(Enemies, active);
        ActivateButton->SetActive(!active);
        DeactivateButton->SetActive(active);
    }
};
