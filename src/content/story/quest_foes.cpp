#include "content/story/quest_foes.h"

#include <functional>

#include "character/forms/change_emerald_target.h"
#include "combat/damage/cut_mesh_on_death.h"
#include "gameplay/manager/game_manager.h"
#include "platform/animation/animator.h"
#include "platform/kits/character_ai/character_ai.h"
#include "platform/kits/droid/droid.h"
#include "platform/navigation/nav_agent.h"
#include "platform/physics/collider.h"
#include "world/bosses/boss_enemy_effects.h"
#include "world/bosses/boss_enemy_health.h"
#include "world/bosses/npc.h"
#include "world/enemies/bot_robot_health.h"
#include "world/enemies/enemy_ai_pre.h"
#include "world/enemies/enemy_health.h"
#include "world/enemies/enemy_vehicle_ai.h"
#include "world/enemies/flying_enemy_support.h"
#include "world/enemies/flying_tank_health.h"

namespace {

// Which slots the flow wakes a part in: every slot it wakes, or only the first, where it wakes a boss.
enum class Woken { InEverySlot, InFirstSlot, Never };

struct Part {
    std::function<std::vector<Ref<Component>>(const Object&)> find;
    Woken woken;
};

template <class T>
Part Of(Woken woken) {
    return {[](const Object& enemy) {
                const std::vector<Ref<T>> found = enemy.GetAll<T>();
                return std::vector<Ref<Component>>(found.begin(), found.end());
            },
            woken};
}

// What makes an enemy move, fight, take harm or stop a blow, as the flow sees it.
const std::vector<Part>& Parts() {
    static const std::vector<Part> parts{
        Of<NavAgent>(Woken::InEverySlot),
        Of<EnemyAIPre>(Woken::InEverySlot),
        Of<EnemyHealth>(Woken::InEverySlot),
        Of<CapsuleCollider>(Woken::InEverySlot),
        Of<BoxCollider>(Woken::InEverySlot),
        Of<CharacterAI>(Woken::InFirstSlot),
        Of<NPC>(Woken::InFirstSlot),
        Of<CutMeshOnDeath>(Woken::InFirstSlot),
        Of<ChangeEmeraldTarget>(Woken::InFirstSlot),
        Of<BossEnemyEffects>(Woken::InFirstSlot),
        Of<BossEnemyHealth>(Woken::InFirstSlot),
        Of<EnemyHelicopterAI>(Woken::InFirstSlot),
        Of<BotsAi>(Woken::Never),
        Of<BotRobotHealth>(Woken::Never),
        Of<Droid>(Woken::Never),
        Of<FlyingEnemyAI>(Woken::Never),
        Of<FlyingTankHealth>(Woken::Never),
        Of<SphereCollider>(Woken::Never),
    };
    return parts;
}

bool FlowWakes(Woken woken, int slot) {
    if (slot >= QuestFoe::SlotsWokenByFlow) return false;
    return woken == Woken::InEverySlot || (woken == Woken::InFirstSlot && slot == 0);
}

}  // namespace

void QuestFoe::OnCreate() {
    Object& enemy = Self();
    if (Ref<EnemyHealth> health = enemy.Get<EnemyHealth>()) {
        health->QuestEnemy = true;
        drawsGun = health->MobsterEnemy;
    }
    if (Ref<BotRobotHealth> health = enemy.Get<BotRobotHealth>()) health->QuestEnemy = true;
    if (Ref<FlyingTankHealth> health = enemy.Get<FlyingTankHealth>()) health->QuestEnemy = true;
    if (Ref<CutMeshOnDeath> health = enemy.Get<CutMeshOnDeath>()) {
        countsItself = health->isSimpleEnemies;
        health->isSecondaryEnemy = secondary;
    }
    if (Ref<BossEnemyHealth> health = enemy.Get<BossEnemyHealth>()) health->isSecondaryEnemy = secondary;
    // A gunship of the sky squad leaves when the hero is on the ground; a quest's waits for it.
    if (Ref<FlyingTankDeactivate> leaving = enemy.Get<FlyingTankDeactivate>()) leaving->Disable();
    for (const Part& part : Parts()) {
        for (const Ref<Component>& found : part.find(enemy)) {
            found->Disable();
            if (!FlowWakes(part.woken, slot)) sleeping.push_back(found);
        }
    }
}

// The flow starts the fight by setting `QuestSpawning`, and wakes its share a moment later.
void QuestFoe::OnUpdate() {
    const GameManager* manager = GameManager::Instance.Ptr();
    if (awake || !manager || !manager->QuestSpawning) return;
    awake = true;
    CallAfter(WakeDelay, &QuestFoe::Wake);
}

void QuestFoe::Wake() {
    for (const Ref<Component>& part : sleeping) {
        if (part) part->Enable();
    }
    sleeping.clear();
    if (drawsGun) {
        if (Ref<Animator> animator = Self().GetInTree<Animator>()) animator->SetTrigger("AggressiveMode");
    }
    woken = true;
}

// Such a kind hides as it dies; the quest's end, which also hides it, has stopped counting by then.
void QuestFoe::OnDisable() {
    GameManager* manager = GameManager::Instance.Ptr();
    if (countsItself && woken && manager && manager->QuestSpawning) manager->RegisterQuestEnemyKill(Self());
}

namespace story {

Template AsQuestFoe(Template kind, int slot, bool secondary) {
    return Template(kind.Name(), [kind, slot, secondary](Object& enemy) {
        kind.ApplyTo(enemy);
        auto& foe = enemy.Add<QuestFoe>();
        foe.slot = slot;
        foe.secondary = secondary;
    });
}

}  // namespace story
