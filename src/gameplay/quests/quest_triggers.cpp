/*
 * Turns the hero's contact with two kinds of trigger into calls on the game manager. The marker
 * calls `PlayQuest`; the item puts its name in the pick-up box and may call `DeliveryQuest`. Both
 * then hide themselves and play the same sound, and anything without the player's tag is ignored.
 */
#include "gameplay/quests/quest_triggers.h"

#include "core/audio/sound_manager.h"
#include "core/tags.h"
#include "gameplay/manager/game_manager.h"
#include "gameplay/quests/quest_data.h"
#include "platform/physics/collider.h"
#include "platform/scene/object.h"
#include "platform/ui/text.h"

namespace {

bool IsHero(const Collider& other) { return other.Owner().HasTag(tags::Player); }

void PlayPickup() {
    if (SoundManager::Instance) SoundManager::Instance->PlayPickupSound();
}

}  // namespace

// The same marker serves every quest: it hides on arrival and arms again when it is next put away.
void QuestPlayer::OnTriggerEnter(Collider& other) {
    if (Once || !IsHero(other)) return;
    if (GameManager::Instance) GameManager::Instance->PlayQuest();
    Once = true;
    Self().Hide();
    PlayPickup();
}

void QuestPlayer::OnDisable() { Once = false; }

void CollectibleQuestItem::OnTriggerEnter(Collider& other) {
    if (!IsHero(other)) return;
    if (const Ref<GameManager> game = GameManager::Instance) {
        if (game->CurrentQuestData && game->QuestCollectibleItemBoxText)
            game->QuestCollectibleItemBoxText->SetText(game->CurrentQuestData->CollectibleItemName);
        if (game->QuestCollectibleItemBox) game->QuestCollectibleItemBox->Show();
        // Without `DeliverItem` the item is only named and hidden, and the quest does not move on
        // from here.
        if (DeliverItem) game->DeliveryQuest();
    }
    Self().Hide();
    PlayPickup();
}
