// The people that a quest meets: the giver at its start, and the giver that the item is carried back to,
// whose last words end the quest. One object of each serves every quest; the record says which of its
// characters stands there.
#pragma once

#include <string>
#include <vector>

#include "platform/scene/component.h"

class Animator;
class Text;

class QuestStarter : public Component {
public:
    Ref<Object> Cam;
    Ref<Animator> HumanAnimator;
    Ref<Text> DialogText;
    int NumberOfDialogs = 0;
    std::vector<std::string> Dialogs;
    Ref<Object> Particles;
    Ref<Object> QuestLocation;
    int CharacterNumber = 0;
    std::vector<Ref<Object>> Characters;
    Ref<Object> ContinueButton;

private:
    void OnEnable() override;
};

class QuestEnding : public Component {
public:
    bool once = false;
    Ref<Text> FinalDialogueText;
    // The dialogue's camera.
    Ref<Object> Cam;
    // The glow that marks where to go.
    Ref<Object> Particles;
    Ref<Animator> HumanAnimator;
    int CharacterNumber = 0;
    std::vector<Ref<Object>> Characters;

    // The end of the final dialogue: its animation or its button calls it.
    void EndQuest();

    void OnTriggerEnter(Collider& other) override;

private:
    void OnEnable() override;
    void OnDisable() override;
};
