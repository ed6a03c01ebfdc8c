// Keeps the character-AI kit's characters (bosses, some fighters) on the player. Every change of form raises
// `OnEemraldTargetChange` once the new form is the active one, and each of these components points its
// character at the new form's model.
//
//     boss.Add<ChangeEmeraldTarget>().characterAI = boss.Get<CharacterAI>();
#pragma once

#include "platform/base/event.h"
#include "platform/scene/component.h"

class CharacterAI;

class ChangeEmeraldTarget : public Component {
public:
    static inline Event<> OnEemraldTargetChange;

    // The character that follows; the one on the same object when left empty.
    Ref<CharacterAI> characterAI;

    // Points the character at the active form's model.
    void ChangeTarget();

private:
    void OnEnable() override;
    void OnDisable() override;
};
