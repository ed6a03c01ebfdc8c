// The story as the city holds it: eight complete records whose places are on the navigation mesh, whose
// words and voices exist and whose cut scenes last as long as they say; and the quests' enemies, which wait
// inert until the fight starts and then die to the robot's attacks and count for the quest.
#include "content/cutscenes/cutscenes.h"
#include "content/population/foes_creatures.h"
#include "content/population/foes_fighters.h"
#include "content/population/foes_foot.h"
#include "content/population/foes_machines.h"
#include "content/story/quest_foes.h"
#include "core/utilities/delays.h"
#include "gameplay/quests/quest_data.h"
#include "gameplay/quests/quest_givers.h"
#include "gameplay/quests/quest_triggers.h"
#include "platform/animation/animator.h"
#include "platform/navigation/nav_agent.h"
#include "platform/navigation/navigation.h"
#include "platform/physics/collider.h"
#include "platform/scene/spawn.h"
#include "platform/sequence/virtual_camera.h"
#include "support/fight_test.h"
#include "world/enemies/enemy_health.h"
#include "world/enemies/flying_tank_health.h"

namespace {

class Story : public FightTest {
protected:
    void SetUp() override { LaunchFight(); }

    static GameManager& Manager() { return *GameManager::Instance; }
    static std::vector<Ref<QuestData>> Records() { return Manager().QuestDataHolder->QuestDataContainer; }

    static bool OnNavMesh(const Object& spot) {
        const std::optional<Vec3> ground = Navigation::Sample(spot.Position(), .5f);
        return ground && Distance(*ground, spot.Position()) < .5f;
    }

    // A gunship hovers over a spot of it.
    static bool OverNavMesh(const Object& spot) {
        const std::optional<Vec3> ground =
            Navigation::Sample(spot.Position() - Vec3(0, story::GunshipHover, 0), .5f);
        return ground && Distance(*ground + Vec3(0, story::GunshipHover, 0), spot.Position()) < .5f;
    }

    // Every part that could move the enemy, hurt it or stop a blow is off.
    static bool Inert(const Object& enemy) {
        for (const Ref<Component>& part : enemy.GetAll<Component>()) {
            const bool active = dynamic_cast<EnemyHealth*>(part.Ptr()) ||
                                dynamic_cast<Collider*>(part.Ptr()) || dynamic_cast<NavAgent*>(part.Ptr());
            if (active && part->IsEnabled()) return false;
        }
        return true;
    }
};

TEST_F(Story, EightRecordsInOrderEachCompleteWithItsPlacesOnTheNavigationMesh) {
    ASSERT_EQ(Records().size(), 8u);
    EXPECT_TRUE(Manager().UseQuest);
    EXPECT_TRUE(Manager().CallScreenFirstTimeActive);
    int index = 0;
    for (const Ref<QuestData>& record : Records()) {
        SCOPED_TRACE(index);
        ASSERT_TRUE(record);
        ASSERT_FALSE(record->Enemies_prefab.empty());
        EXPECT_EQ(record->EnemyLocations.size(), record->Enemies_prefab.size());
        EXPECT_EQ(record->NumberOfEnemies, record->SpecialBossQuest ? 1 : int(record->Enemies_prefab.size()));
        for (const Template& kind : record->Enemies_prefab) EXPECT_TRUE(kind);
        for (const Ref<Object>& spot : record->EnemyLocations)
            EXPECT_TRUE(OnNavMesh(*spot) || OverNavMesh(*spot));
        for (const Ref<Object>& spot : {record->QuestLocation, record->QuestStarterPosition}) {
            ASSERT_TRUE(spot);
            EXPECT_TRUE(OnNavMesh(*spot));
        }
        for (const std::string& words :
             {record->QuestDescriptionText, record->QuestStartText, record->QuestReachMessage,
              record->QuestEndMessage, record->QuestVideoText})
            EXPECT_FALSE(words.empty());
        ASSERT_TRUE(record->QuestStartInstructionClip);
        EXPECT_FLOAT_EQ(record->AudioClipTime, record->QuestStartInstructionClip.Length());
        EXPECT_EQ(record->QuestDescriptionText, record->QuestStartInstructionClip.Caption());
        ASSERT_TRUE(record->LoactionCamera);
        EXPECT_TRUE(record->LoactionCamera->Get<VirtualCamera>());
        EXPECT_TRUE(record->LoactionCamera->Get<DeactiveDelay>()) << "the pan's first camera hides itself";
        EXPECT_TRUE(record->QuestDialogsAudioSource);
        if (record->QuestType == QuestData::FightThenDeliver) {
            EXPECT_TRUE(record->Collectible);
            EXPECT_TRUE(record->DeleveryObjectlocation && record->DeliveryQuestLocation);
            EXPECT_TRUE(OnNavMesh(*record->DeliveryQuestLocation));
            for (const std::string& words :
                 {record->CollectibleMessage, record->ReturnToAgentMessage, record->CollectibleItemName})
                EXPECT_FALSE(words.empty());
            EXPECT_TRUE(record->CollectibleClip && record->deliveryQuestClipNow && record->deliveryQuestClip);
            EXPECT_EQ(record->QuestEndMessage, record->deliveryQuestClip.Caption());
        }
        EXPECT_EQ(record->isShowAgentCutScene, index < 3);
        if (record->isShowAgentCutScene) {
            EXPECT_EQ(record->CutSceneContainer.size(), 1u);
            EXPECT_EQ(record->cutSceneTime, cutscenes::BriefingSeconds);
        }
        EXPECT_EQ(record->isShowGansterCutScene, index == 2);
        EXPECT_EQ(!record->GanstersCutSceneContainer.empty(), index == 2);
        if (index == 2) {
            EXPECT_EQ(record->GanstersCutSceneTime, cutscenes::VillainsPlanSeconds);
        }
        EXPECT_EQ(bool(record->ShowSpaceShip), index == 3);
        EXPECT_EQ(bool(record->SpecialSecndEnemie), index == 7);
        ++index;
    }
    EXPECT_EQ(Records()[1]->QuestType, QuestData::FightThenDeliver);
    EXPECT_EQ(Records()[6]->QuestType, QuestData::FightThenDeliver);
}

TEST_F(Story, TheSharedPiecesAreOnTheManagerHiddenAndTheGiversTalk) {
    const GameManager& manager = Manager();
    for (const Ref<Object>& piece :
         {manager.QuestObject, manager.QuestStarterObject, manager.QuestDeliveryObject,
          manager.QuestUp_Celebration, manager.FocalCamera, manager.Camera_moving, manager.NewQuest_Dogs}) {
        ASSERT_TRUE(piece);
        EXPECT_FALSE(piece->IsActive()) << piece->Name();
    }
    EXPECT_TRUE(manager.QuestObject->Get<QuestPlayer>());
    for (const Ref<Object>& camera : {manager.FocalCamera, manager.Camera_moving})
        EXPECT_TRUE(camera->Get<DeactiveDelay>()) << "a pan camera hides itself";
    const auto& ending = *manager.QuestDeliveryObject->Get<QuestEnding>();
    EXPECT_TRUE(ending.Cam && ending.Particles && ending.FinalDialogueText);
    const auto& starter = *manager.QuestStarterObject->Get<QuestStarter>();
    for (const std::vector<Ref<Object>>* characters : {&starter.Characters, &ending.Characters}) {
        ASSERT_FALSE(characters->empty());
        for (const Ref<Object>& character : *characters) {
            Animator& animator = *character->Get<Animator>();
            character->Parent()->Show();
            for (const char* state : {"TalkA", "TalkB", "Idle"}) {
                character->Show();
                animator.SetTrigger(state);
                Wait(.3s);
                EXPECT_TRUE(animator.IsIn(state)) << state;
            }
            character->Hide();
            character->Parent()->Hide();
        }
    }
    for (const Ref<QuestData>& record : Records())
        EXPECT_LT(record->CharacterNumber, int(starter.Characters.size()));
    // The tour: one camera, caption and time for each shot.
    ASSERT_EQ(manager.InteractableTutorialCameras.size(), 3u);
    EXPECT_EQ(manager.InteractableTutorialTexts.size(), 3u);
    EXPECT_EQ(manager.InteractableTutorialSkipTimes.size(), 3u);
    EXPECT_TRUE(manager.InteractableTutorialObject && manager.InteractableTutorialObjectModels);
    EXPECT_TRUE(manager.QuestPlayerAgent);
    EXPECT_EQ(manager.QuestPlayerAgent_time, cutscenes::AgentGiftSeconds);
}

TEST_F(Story, EachQuestsEnemiesSpawnInert) {
    for (const Ref<QuestData>& record : Records()) {
        for (const Template& kind : record->Enemies_prefab) {
            Object& enemy = Spawn(kind, robot->Position() + Vec3(0, 0, 30));
            game->Step();
            EXPECT_TRUE(enemy.Get<QuestFoe>()) << kind.Name();
            EXPECT_TRUE(Inert(enemy)) << kind.Name();
            Destroy(enemy);
        }
    }
}

// The flow wakes a band's gunmen into their shooting state; the kinds without a gun wake as they are.
TEST_F(Story, EveryBandWakesWithItsGunmenShooting) {
    GameManager& manager = Manager();
    for (const Ref<QuestData>& record : Records()) {
        if (record->SpecialBossQuest) continue;
        SCOPED_TRACE(record->Self().Name());
        record->Enemies_clone.clear();
        for (const Template& kind : record->Enemies_prefab)
            record->Enemies_clone.push_back(Spawn(kind, robot->Position() + Vec3(0, 0, 30)));
        manager.CurrentQuestData = record;
        manager.ActivateEnemies();
        game->Step();
        EXPECT_THAT(Errors(), testing::IsEmpty());
        // The first quest's band is all gangsters with guns.
        if (record == Records().front()) {
            for (const Ref<Object>& enemy : record->Enemies_clone)
                EXPECT_TRUE(enemy->GetInTree<Animator>(Search::All)->IsIn("Shooting"));
        }
        for (const Ref<Object>& enemy : record->Enemies_clone) Destroy(*enemy);
        record->Enemies_clone.clear();
    }
}

// Every kind of the quests' enemies, woken as the fight starts, dies to the robot and counts once: most to
// its ground smash, the machines that shrug off a blow to its fire balls,
// and a gunship in the air to a rocket's blast.
TEST_F(Story, EveryKindOfQuestEnemyWakesForTheFightDiesToTheRobotAndCounts) {
    struct Foe {
        Template kind;
        // Blows pass through it; fire finds it.
        bool machine = false;
        // Hovering out of reach of blows and fire balls.
        bool flies = false;
    };
    const Foe foes[] = {{Template("Gangster", [](Object& thug) { foes::Gangster(thug, 3); })},
                        {foes::Soldier(1)},
                        {foes::AttackDog()},
                        {foes::GunBot(), true},
                        {foes::Gunship(), true, true},
                        {foes::Droid()},
                        {foes::KitFighter(2)},
                        {foes::AuroraZeta()},
                        {foes::Dragon()},
                        {foes::MurderWitch()}};
    GameManager& manager = Manager();
    // No quest of the story is on, so that the kills are only counted and end nothing.
    manager.CurrentQuestData = nullptr;
    for (const Foe& foe : foes) {
        SCOPED_TRACE(foe.kind.Name());
        manager.QuestSpawning = false;
        const float ahead = foe.machine ? 9 : 3;
        const Spot spot = OnTheCrosshairLine(ahead);
        // Past the slots that the flow wakes, so that it wakes all of itself.
        const Vec3 at = spot.place + Vec3(0, foe.flies ? story::GunshipHover : 0, 0);
        Object& enemy =
            Spawn(story::AsQuestFoe(foe.kind, QuestFoe::SlotsWokenByFlow), at, LookRotation(-spot.ahead));
        Wait(1s);
        EXPECT_TRUE(Inert(enemy));
        manager.QuestSpawning = true;
        Wait(QuestFoe::WakeDelay * 1s + .5s);
        EXPECT_FALSE(Inert(enemy)) << "it did not wake";
        const int before = manager.QuestKillCount;
        bool killed = false;
        const auto hold = [&] {
            const Spot line = OnTheCrosshairLine(ahead);
            if (enemy.IsActive()) enemy.SetPosition({line.place.x, enemy.Position().y, line.place.z});
            return manager.QuestKillCount > before;
        };
        // A rocket's blast destroys a gunship outright.
        if (foe.flies) {
            FlyingTankHealth& health = *enemy.Get<FlyingTankHealth>();
            health.DealDamage(health.Health);
            killed = hold();
        }
        for (int attack = 0; attack < 25 && !foe.flies && !killed; ++attack) {
            manager.Energy = GameManager::MaximumEnergy;
            LetGo(PressAttack(foe.machine ? "FireThrow" : "RodeSmash"));
            killed = WaitUntil(hold, 2.5s);
        }
        EXPECT_TRUE(killed);
        Wait(1s);
        EXPECT_EQ(manager.QuestKillCount, before + 1) << "counted once";
        manager.QuestSpawning = false;
        Destroy(enemy);
    }
}

}  // namespace
