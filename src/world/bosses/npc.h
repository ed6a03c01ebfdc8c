// Makes a kit character answer its first wound: it turns on the player, or runs away, and keeps to that.
//
//     auto& npc = fighter.Add<NPC>();
//     npc.player = hero;
//     npc.attackType = ATTACKTYPE::NONE;  // a bystander that flees
#pragma once

#include <string>

#include "platform/scene/component.h"

class CharacterAI;

enum class ATTACKTYPE { MELEE = 0, SHOOT = 1, NONE = 2 };
enum class NPC_Type { CIVILIAN = 0, GANGSTER = 1, POLICE = 2, ARMY = 3, NONE = 4 };

class NPC : public Component {
public:
    // What a character is, for whoever keeps lists of them; nothing reads it yet.
    struct NPC_Data {
        int dataID = 0;
        int health = 100;
        std::string pickupInfo;
        NPC_Type npcType = NPC_Type::NONE;
        std::string weaponInfo;
        bool isDead = false;
    };

    // Taken from the same object at start.
    Ref<CharacterAI> characterAI;
    // Whom it turns on when nothing else is said.
    Ref<Object> player;
    ATTACKTYPE attackType = ATTACKTYPE::MELEE;
    float waitBeforeNextAttack = 1.5f;
    bool fleed = false, isShooting = false, isAttacking = false;

    void DamageTaken();
    void Dead() {}
    void SetAIToAggresive(Ref<Object> newPlayer = {});
    void SetAIToFlee();

private:
    void OnStart() override;
};
