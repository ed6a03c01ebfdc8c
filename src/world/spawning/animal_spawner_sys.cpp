/*
 * Keeps one shared instance: a duplicate returns before it can overwrite it.
 */
#include "world/spawning/animal_spawner_sys.h"

#include "platform/scene/spawn.h"

void AnimalSpawnerSys::OnCreate() {
    if (instance && instance.Ptr() != this) {
        Destroy(Self());
        return;
    }
    instance = this;
}
