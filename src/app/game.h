// The game as the programs see it: how to start it, and how its hero is doing.
#pragma once

#include "app/options.h"
#include "platform/runtime/runtime.h"

class Object;

// Silent, and on an ideal device; the window's program changes both.
RuntimeConfig ConfigureGame(const Options& options);

struct HeroStatus {
    std::string form;
    Vec3 position;
    float cameraYaw;
    int health;
};

// Empty in a scene without a hero.
std::optional<HeroStatus> FindHero();
// The active form's rig; empty in a scene without a hero.
Ref<Object> FindHeroModel();
