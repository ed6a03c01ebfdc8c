/*
 * Answers a quest's call in one routine with two waits. It hides the controls and the interface
 * for the length of the cut scene, then brings most of them back and places the quest's marker.
 * After the second wait the sounds, both maps and the droids return. The game manager is tested
 * again after each wait, since the scene may have been torn down meanwhile.
 */
#include "gameplay/quests/quest_manager.h"

#include "core/analytics/fb_analytics.h"
#include "core/helpers/object_list.h"
#include "gameplay/manager/game_manager.h"
#include "gameplay/quests/quest_data.h"
#include "platform/base/log.h"
#include "platform/scene/object.h"
#include "platform/scene/spawn.h"
#include "world/spawning/enemies_spawn_script.h"

void QuestManager::PickCall() { StartRoutine(PickCallRoutine()); }

void QuestManager::FirebaseMassage(const std::string& CurrentString) {
    // `CurrentQuest` counts from 0 and the events from 1: quest 0 with "ALCS" is logged as
    // "Quest1ALCS".
    const int quest = GameManager::Instance ? GameManager::Instance->CurrentQuest : 0;
    FbAnalytics::Instance().LogEvent("Quest" + std::to_string(quest + 1) + CurrentString);
}

void QuestManager::enableDisablePLayerMirrorCamera(bool val) {
    if (GameManager::Instance) GameManager::Instance->FrontCamera_OnOff(val);
}

// Game time: a pause holds the cut scene and the marker's wait alike.
Routine QuestManager::PickCallRoutine() {
    Log::Debug("AR Log");
    const Ref<GameManager> game = GameManager::Instance;
    if (!game || !game->CurrentQuestData) co_return;
    // Kept for the whole routine, so a change of `CurrentQuestData` during a wait does not switch
    // records halfway.
    const Ref<QuestData> record = game->CurrentQuestData;
    if (record->isShowAgentCutScene) {
        game->PlayerCamera_OnOff(false);
        game->ShowQuestCutScene();
    }
    enableDisablePLayerMirrorCamera(false);
    SetAllActive({game->AllPlayerControls, game->HudCanvas, game->MapCanvas, game->MiniMapSmallCanvas,
                  game->IndicatorCanvas},
                 false);
    game->isCutScenePlaying = true;
    FirebaseMassage("ALCS");
    // The wait comes from the record alone, whether or not a cut scene was shown above.
    co_await Seconds(record->cutSceneTime);

    if (!game) co_return;
    SetAllActive({game->AllPlayerControls, game->NavigationInterface, game->HudCanvas, game->IndicatorCanvas},
                 true);
    game->SHowTrafic();
    game->isCutScenePlaying = false;
    if (game->Temp_cutscen) Destroy(*game->Temp_cutscen);
    game->Temp_cutscen = nullptr;
    game->PlayerCamera_OnOff(true);
    FirebaseMassage("ALCE");
    if (game->QuestObject && record->QuestLocation) {
        // Moved before it is shown, so the marker never appears at its previous place.
        game->QuestObject->SetWorldPose(record->QuestLocation->WorldPose());
        game->QuestObject->Show();
    }
    co_await Seconds(MarkerToDroids);

    if (!game) co_return;
    if (record) record->EnableAllSounds();
    SetAllActive({game->AllPlayerControls, game->NavigationInterface, game->HudCanvas, game->MapCanvas,
                  game->MiniMapSmallCanvas},
                 true);
    if (EnemiesSpawnScript::Instance) EnemiesSpawnScript::Instance->EnableDisableDroid(true);
}
