// Scatters civilians over a box at the start: `totalEnemiesToSpawn` copies of the first of
// `civilianPrefabs`, on the ground at random across `spawnArea`'s box collider.
#pragma once

#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/template.h"

class EnemyPoolManager : public Component {
public:
    int totalEnemiesToSpawn = 10;
    // With a box collider.
    Ref<Object> spawnArea;
    Ref<Object> Civilians;
    std::vector<Template> civilianPrefabs;

private:
    void OnStart() override;
};
