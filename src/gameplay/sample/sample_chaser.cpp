/*
 * Dozes for a random time, then repeats one cycle: chase until the hero is in reach, stop, face
 * him, punch. `Hunt` only starts the punch's animation; the damage comes from `Strike`, which
 * tests the reach again, so a hero who has stepped away is spared.
 */
#include "gameplay/sample/sample_chaser.h"

#include "gameplay/sample/sample_hero.h"
#include "platform/animation/animator.h"
#include "platform/math/random.h"
#include "platform/navigation/nav_agent.h"
#include "platform/scene/object.h"

namespace {

constexpr float ShortestDoze = 4;
constexpr float LongestDoze = 5;
constexpr float Reach = 1.9f;
constexpr float PunchSeconds = 1.3f;
constexpr int Damage = 10;

}  // namespace

void SampleChaser::Strike() {
    if (HeroIsInReach()) SampleHero::Instance->TakeBlow(Damage);
}

void SampleChaser::OnUpdate() { Animator->SetFloat("Speed", Length(Agent->Velocity())); }

Routine SampleChaser::Hunt() {
    co_await Seconds(Random::Range(ShortestDoze, LongestDoze));
    OnWoken.Raise();
    for (;;) {
        while (!HeroIsInReach()) {
            // Set anew each frame, because the hero keeps moving.
            Agent->SetDestination(SampleHero::Instance->Position());
            co_await NextFrame();
        }
        // Otherwise the agent would walk on during the punch.
        Agent->ResetPath();
        Self().LookAt(Position() + Flat(SampleHero::Instance->Position() - Position()));
        Animator->SetTrigger("Punch");
        co_await Seconds(PunchSeconds);
    }
}

bool SampleChaser::HeroIsInReach() const {
    return Distance(SampleHero::Instance->Position(), Position()) < Reach;
}
