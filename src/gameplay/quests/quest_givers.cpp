/*
 * Shows the chosen character when a giver's object is enabled, and runs the talk that ends a
 * delivery. `OnTriggerEnter` starts the talk: it hides the interface, holds the hero and plays the
 * voice. `EndQuest` undoes this and completes the quest, and `OnDisable` resets the giver for its
 * next use. `once` is set on the hero's entry and cleared on disable, so one talk runs at a time.
 */
#include "gameplay/quests/quest_givers.h"

#include "core/audio/sound_manager.h"
#include "core/tags.h"
#include "gameplay/manager/game_manager.h"
#include "gameplay/manager/quest_scene.h"
#include "gameplay/quests/quest_data.h"
#include "platform/animation/animator.h"
#include "platform/physics/collider.h"
#include "platform/scene/object.h"
#include "platform/ui/text.h"

namespace {

// A number outside the list is a mistake in the scene: nobody stands there then.
Ref<Object> Character(const std::vector<Ref<Object>>& characters, int number) {
    // With three characters, 0 to 2 are valid, while -1 and 3 both give an empty reference.
    if (number < 0 || number >= static_cast<int>(characters.size())) return {};
    return characters[number];
}

Ref<Animator> ShowCharacter(const std::vector<Ref<Object>>& characters, int number) {
    const Ref<Object> character = Character(characters, number);
    if (!character) return {};
    character->Show();
    return character->GetInTree<Animator>(Search::All);
}

}  // namespace

void QuestStarter::OnEnable() {
    HumanAnimator = ShowCharacter(Characters, CharacterNumber);
    if (Particles) Particles->Hide();
}

void QuestEnding::OnEnable() { HumanAnimator = ShowCharacter(Characters, CharacterNumber); }

// The hero stands still and safe while the giver says the last words; `EndQuest` follows from them.
void QuestEnding::OnTriggerEnter(Collider& other) {
    // Without `once`, a hero who touched the trigger again during the talk would start the voice
    // over.
    if (once || !other.Owner().HasTag(tags::Player)) return;
    once = true;
    const Ref<GameManager> game = GameManager::Instance;
    if (!game) return;
    game->PlayerInvincible = true;
    const Ref<QuestData> record = game->CurrentQuestData;
    if (record && FinalDialogueText) FinalDialogueText->SetText(record->QuestEndMessage);
    quest_scene::SetMusicVolume(0);
    if (record && record->QuestDialogsAudioSource)
        record->QuestDialogsAudioSource->Play(record->deliveryQuestClip);
    if (game->UserInterface) game->UserInterface->Hide();
    if (game->MapCanvas) game->MapCanvas->Hide();
    if (Cam) Cam->Show();
    if (Particles) Particles->Hide();
    if (HumanAnimator) HumanAnimator->SetTrigger("TalkA");
    if (SoundManager::Instance) SoundManager::Instance->PlayPickupSound();
    game->MakeRigidBodyOnOff(true);
}

void QuestEnding::EndQuest() {
    const Ref<GameManager> game = GameManager::Instance;
    if (game) {
        if (game->UserInterface) game->UserInterface->Show();
        if (game->MapCanvas) game->MapCanvas->Show();
        // Runs while the hero is still invincible and held; both are released only after the giver
        // is hidden.
        game->CompleteQuest();
    }
    Self().Hide();
    if (game) {
        game->PlayerInvincible = false;
        game->MakeRigidBodyOnOff(false);
    }
}

// The giver is put back to wait for the next delivery; the city's sounds come back whatever is missing.
void QuestEnding::OnDisable() {
    if (HumanAnimator && Cam && Particles) {
        // A talk trigger that is still pending could pull the animator out of idle later.
        HumanAnimator->ResetTrigger("TalkA");
        HumanAnimator->ResetTrigger("TalkB");
        HumanAnimator->SetTrigger("Idle");
        Cam->Hide();
        Particles->Show();
    }
    // Hides every character, for the next quest may set another `CharacterNumber` and `OnEnable`
    // only shows one.
    for (const Ref<Object>& character : Characters) {
        if (character) character->Hide();
    }
    once = false;
    const Ref<GameManager> game = GameManager::Instance;
    if (!game) return;
    game->DisconnectStickyInput();
    // Covers the case of no current record; with one, `EnableAllSounds` sets the music's level
    // again after raising every source to 1.
    quest_scene::SetMusicVolume(QuestData::MusicVolume);
    if (game->CurrentQuestData) game->CurrentQuestData->EnableAllSounds();
}
