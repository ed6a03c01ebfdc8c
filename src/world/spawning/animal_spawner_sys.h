// A spawner of animals that spawns none: its operation is kept for the scenes that bind it.
#pragma once

#include <vector>

#include "platform/scene/component.h"

class AnimalSpawnerSys : public Component {
public:
    // The first one; a later one removes its own object.
    static inline Ref<AnimalSpawnerSys> instance;

    // Nothing reads these.
    std::vector<Ref<Object>> SpawnAnimals;

    void SpawnAnimal_Fun(Object& /*Position*/) {}

private:
    void OnCreate() override;
};
