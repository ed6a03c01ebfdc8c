// The fighters that the character-AI kit drives: the gang's brawlers, which answer their first wound by
// going for the hero, and the two robot bosses, Aurora Zeta and the Murder Witch. Their blows land through
// the kit, which leaves the hero's health alone; what they show of it is the swing and the flash.
// The boss arena's gate starts the boss fight as the hero walks in.
//
//     Object& boss = Spawn(foes::AuroraZeta(), arena);
//     Spawn(foes::BossGate(), arena.Position());
#pragma once

#include <cstdint>

#include "platform/scene/component.h"
#include "platform/scene/template.h"

class Animator;
class CharacterAI;
class NPC;
class NavAgent;

namespace foes {

Template KitFighter(uint32_t seed);
Template AuroraZeta();
Template MurderWitch();
// Walking into its sphere starts the boss fight, once.
Template BossGate(float radius = 12);

// Plays a boss's clips from what its kit does: running at the kit's pace, a smash at each swing, its fall at
// its death. The boss's figure carries its own animator, apart from the kit.
class BossPosture : public Component {
public:
    Ref<CharacterAI> characterAI;
    Ref<Animator> animator;

    void Fall();

private:
    void OnEnable() override;
    void OnUpdate() override;

    Ref<NavAgent> agent;
    int swings = 0;
    bool fallen = false;
};

// Keeps a kit character's default target on the hero's active form, so that whatever wakes it turns it on
// the hero.
class NPCOnHero : public Component {
public:
    Ref<::NPC> npc;

private:
    void OnUpdate() override;
};

}  // namespace foes
