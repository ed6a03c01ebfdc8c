// Small behaviours for things that stand in a scene. Templates attach them.
#pragma once

#include "platform/scene/object.h"

// Puts a rag doll back on its parent when it is hidden, ready for its next fall.
class RagDollResetter : public Component {
private:
    void OnDisable() override;
};

// Leaves debris or an effect where it stands.
class spawnParts : public Component {
public:
    Template parts;

    void spawn();
};

// A spot that knows the last enemy to enter its trigger. It stays occupied when that enemy leaves.
class Checker : public Component {
public:
    bool IsOccopied = false;
    Ref<Object> currentEnemy;

private:
    void OnStart() override { IsOccopied = false; }
    void OnTriggerEnter(Collider& other) override;
};
