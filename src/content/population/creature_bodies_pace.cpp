/*
 * Finds the agent and the animator once at the start, then hands the agent's speed to the animator
 * at every update.
 */
#include "content/population/creature_bodies_pace.h"

#include "content/clips/quadruped/dog_controller.h"
#include "platform/animation/animator.h"
#include "platform/navigation/nav_agent.h"
#include "platform/scene/object.h"

namespace population {

void AgentPace::OnStart() {
    agent = Get<NavAgent>();
    animator = Get<Animator>();
}

void AgentPace::OnUpdate() {
    if (!agent || !animator) return;
    // Flat leaves out the climb, so a velocity of (3, 2, 4) counts as 5. A disabled agent counts
    // as standing still, whatever velocity it last had.
    const float pace = agent->IsEnabled() ? Length(Flat(agent->Velocity())) : 0;
    animator->SetFloat(controllers::PaceParameter, pace, Easing);
}

}  // namespace population
