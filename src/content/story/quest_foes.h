// A quest's enemies wait where they were placed, inert, until the hero reaches the fight. The quest flow
// wakes what it knows of the first few; `QuestFoe` keeps asleep and wakes the rest, so that every kind of
// enemy, in any slot, joins the fight, and counts the kinds whose health keeps no quest tally.
//
//     record.Enemies_prefab.push_back(story::AsQuestFoe(foes::Droid(), 4));
#pragma once

#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/template.h"

class QuestFoe : public Component {
public:
    // The flow wakes its enemies this long after the fight has begun; the rest join them then.
    static constexpr float WakeDelay = 2;
    // The flow wakes slots below this one.
    static constexpr int SlotsWokenByFlow = 4;

    // Its place in the quest's list, which decides what the flow wakes of it.
    int slot = 0;
    // A guard that fights beside a boss: only the boss's death counts.
    bool secondary = false;

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnDisable() override;
    void Wake();

    std::vector<Ref<Component>> sleeping;
    // Its health does not report its death to the quest: its hiding at death does.
    bool countsItself = false;
    bool drawsGun = false;
    bool awake = false;
    bool woken = false;
};

namespace story {

// A quest's gunships hover this high over their spots, clear of the street and in reach of the robot's guns.
inline constexpr float GunshipHover = 7;

// `kind` built inert, for slot `slot` of a quest's enemies.
Template AsQuestFoe(Template kind, int slot, bool secondary = false);

}  // namespace story
