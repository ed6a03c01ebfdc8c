// The pieces of the story's scene, for `AddStory` to put together: the props and people that every quest
// shares, the quests' own records, and the first visit's tour.
#pragma once

#include <string>

#include "platform/math/color.h"
#include "platform/scene/component.h"
#include "platform/scene/object.h"
#include "platform/scene/template.h"

class GameManager;
class QuestData;

// On a camera of the story's: while it is shown, the player's camera is lent to it and to the others that
// are.
class LendsPlayerCamera : public Component {
private:
    void OnEnable() override;
    void OnDisable() override;
    static void Switch(bool on);

    static inline int lent = 0;
};

namespace story {

// The gold beam where a quest's fight starts, with its trigger; hidden.
Object& AddMarker(Object& parent);
// The carried items: the power core and the case of stolen plans.
Template PowerCore();
Template PlansCase();
// Charcoal and red, it hovers over the houses while its quest lasts and rises away at its end; hidden.
Object& AddSpaceship(Object& parent, Vec3 over);
// A camera of the pan over the current quest's enemies: `rise` metres over them and `back` behind, for
// `seconds` before it hides; hidden.
Object& AddEnemiesCamera(Object& parent, std::string name, float rise, float back, float seconds);

// The giver at a quest's start and the one to carry its item to; hidden.
Object& AddStarter(Object& parent);
Object& AddDeliveryGiver(Object& parent);
// The robot dancing in a shower of confetti at a quest's end; hidden.
Object& AddCelebration(Object& parent);

// Record `quest`'s own words, places, enemies, cut scenes and voices onto its record, on its object.
void FillRecord(QuestData& record, int quest);

// The first visit's shots of the city's machines, onto the manager.
void AddTour(GameManager& manager, Object& parent);

}  // namespace story
