// The city's manager with what a quest's flow switches: the marker, the route, the kill counter, the skip
// offer, the delivery giver, and a quest record whose band of enemies wakes only when told to.
#pragma once

#include "core/tags.h"
#include "frontend/adverts/ad_manager.h"
#include "gameplay/manager/city_fixture.h"
#include "gameplay/navigation/map_path_creator.h"
#include "gameplay/quests/quest_data.h"
#include "gameplay/quests/quest_givers.h"
#include "gameplay/quests/quest_triggers.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/storage/settings.h"
#include "world/enemies/enemy_health.h"

class QuestTest : public CityTest {
protected:
    QuestTest() { Open(); }

    // A fresh city each time.
    void Open(Options options = {}) {
        Begin(options);
        itemsMade = 0;
        GameManager& game = Manager();
        Object& root = game.Self();
        GiveObjects(game, root, false,
                    {{&GameManager::QuestKillBox, "KillBox"},
                     {&GameManager::QuestCompletedFightText, "FightWon"},
                     {&GameManager::Skip_btn, "Skip"},
                     {&GameManager::SkipWithout_Ad, "FreeSkip"},
                     {&GameManager::TapToSkip_btn, "TapToSkip"},
                     {&GameManager::WatchVideoPanal, "WatchToSkip"},
                     {&GameManager::adNotAvaible, "NoAdvert"},
                     {&GameManager::timerTextBg, "SkipTimer"},
                     {&GameManager::QuestCollectibleItemBox, "Carried"}});
        game.Skip_btn->Add<Button>();
        GiveObjects(game, root, true,
                    {{&GameManager::AllPlayerControls, "PlayerControls"},
                     {&GameManager::HudCanvas, "HudCanvas"},
                     {&GameManager::MiniMapSmallCanvas, "SmallMap"}});
        game.QuestObject = root.AddHiddenChild("Marker");
        game.QuestObject->Add<QuestPlayer>();
        Object& giver = root.AddHiddenChild("Giver");
        QuestEnding& ending = giver.Add<QuestEnding>();
        ending.FinalDialogueText = giver.AddChild("Words").Add<Text>();
        ending.Cam = giver.AddHiddenChild("DialogueCamera");
        ending.Particles = giver.AddChild("Glow");
        ending.Characters = {giver.AddHiddenChild("Agent"), giver.AddHiddenChild("Mechanic")};
        game.QuestDeliveryObject = giver;
        for (auto [field, name] : std::initializer_list<std::pair<Ref<Text> GameManager::*, const char*>>{
                 {&GameManager::QuestInstructionText, "Objective"},
                 {&GameManager::CurrentQuestKillsText, "Kills"},
                 {&GameManager::MaximumQuestKillsText, "KillTarget"},
                 {&GameManager::TimerText, "SkipSeconds"},
                 {&GameManager::PopUpScreenText, "PopUp"},
                 {&GameManager::QuestCollectibleItemBoxText, "CarriedName"}}) {
            game.*field = root.AddChild(name).Add<Text>();
        }
        game.MapTarget = AddObject("Route").Add<MapPathCreator>();
        Object& adverts = AddObject("AdvertBoxes");
        AdManager& boxes = adverts.Add<AdManager>();
        boxes.RewardBox1 = adverts.AddHiddenChild("RewardBox");
        boxes.RewardText1 = adverts.AddChild("RewardText").Add<Text>();
        hero = AddObject("Hero").SetTag(tags::Player);
        hero->Add<SphereCollider>(0.5f);
    }

    // A band of `enemies` at a street's end, each lying in wait with its health and body switched off.
    QuestData& Record(int enemies, int type = QuestData::Fight) {
        QuestData& record = AddObject("Quest").Add<QuestData>();
        record.QuestType = type;
        record.NumberOfEnemies = enemies;
        record.QuestStartText = "Reach the docks";
        record.QuestReachMessage = "Beat the gang";
        record.CollectibleMessage = "Pick up the case";
        record.ReturnToAgentMessage = "Take the case back";
        record.CollectibleItemName = "Case";
        record.QuestEndMessage = "Well done, robot.";
        record.QuestLocation = AddObject("Docks").SetPosition({40, 0, 10});
        record.DeleveryObjectlocation = AddObject("Drop").SetPosition({10, 2, 30});
        record.DeliveryQuestLocation = AddObject("Office").SetPosition({-20, 0, 5});
        record.CharacterNumber = 1;
        record.Collectible = [this](Object& item) {
            ++itemsMade;
            item.Add<CollectibleQuestItem>().DeliverItem = true;
        };
        for (int i = 0; i < enemies; ++i) {
            record.EnemyLocations.push_back(AddObject("Spot").SetPosition({40.f + 2 * i, 0, 20}));
            record.Enemies_prefab.emplace_back([](Object& enemy) {
                enemy.Add<Rigidbody>().MakeKinematic();
                enemy.Add<CapsuleCollider>(0.4f, 1.8f).Disable();
                auto& health = enemy.Add<EnemyHealth>();
                health.maxHealth = 100;
                health.QuestEnemy = true;
                health.Disable();
            });
        }
        Manager().CurrentQuestData = record;
        return record;
    }

    static bool Awake(const Object& enemy) {
        return enemy.Get<EnemyHealth>()->IsEnabled() && enemy.Get<CapsuleCollider>()->IsEnabled() &&
               !enemy.Get<Rigidbody>()->IsKinematic();
    }

    Collider& HeroBody() { return *hero->Get<SphereCollider>(); }
    static Ref<Object> RouteEnd() { return Manager().MapTarget->endTransform; }
    static int Stored(std::string_view key) { return Settings::GetInt(key); }
    static std::string Label(const Ref<Text>& text) { return text->GetText(); }

    Ref<Object> hero;
    int itemsMade = 0;
};
