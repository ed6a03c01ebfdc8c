// What the hero walks into on a quest: the marker where the fight starts, and the item that is carried back.
#pragma once

#include "platform/scene/component.h"

class QuestPlayer : public Component {
public:
    bool Once = false;

    void OnTriggerEnter(Collider& other) override;

private:
    void OnDisable() override;
};

class CollectibleQuestItem : public Component {
public:
    bool once = false;
    // Picking it up starts the delivery.
    bool DeliverItem = false;

    void OnTriggerEnter(Collider& other) override;
};
